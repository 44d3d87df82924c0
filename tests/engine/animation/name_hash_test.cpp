#include "engine/animation/animator.h"
#include "engine/animation/name_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

// Known answers of 32-bit FNV-1a over the UTF-8 bytes, read as signed.
TEST(NameHashTest, MatchesKnownAnswers)
{
    const struct {
        std::string_view name;
        std::int32_t hash;
    } cases[] = {
        {"", -2128831035},         // the offset basis 0x811C9DC5
        {"a", -468965076},         // 0xE40C292C
        {"Forward", -452426822},   //
        {"Angle", 969184184},      //
        {"Ka\xC3\xAF", -291238821}, // "Kaï": bytes, not characters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::NameHash(c.name), c.hash) << c.name;
        EXPECT_EQ(Engine::Animator::StringToHash(c.name), c.hash) << c.name;
    }
    static_assert(Engine::NameHash("a") == -468965076, "usable at compile time");
}

} // namespace
