/*
 * Sets a tween's delay twice and checks which value stays: zero and positive values replace the
 * earlier one, while negative values and NaN leave it alone.
 */
#include "foundation/extensions/tween_extension.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

#include <limits>

using namespace Engine;
using Qor::Extensions::TweenExtension;

namespace {

class TweenExtensionTest : public TestSupport::EngineTest {};

TEST_F(TweenExtensionTest, DelaysThatAreNotAtLeastZeroLeaveTheTweenAsItIs)
{
    const struct {
        float delay;
        float kept;
    } cases[] = {
        {-1.0f, 0.5f},
        {std::numeric_limits<float>::quiet_NaN(), 0.5f},
        {-std::numeric_limits<float>::infinity(), 0.5f},
        {0.0f, 0.0f},
        {2.0f, 2.0f},
    };
    SceneObject* target = SceneObject::Create("Target");
    for (const auto& c : cases) {
        auto tween = Tween::Create(target, 1.0f);
        // The starting delay of 0.5 differs from every value tried next, so a kept delay can be
        // told from one that was overwritten or reset to 0.
        TweenExtension::SetDelay(tween.get(), 0.5f);
        TweenExtension::SetDelay(tween.get(), c.delay);
        EXPECT_EQ(tween->delay(), c.kept) << c.delay;
    }
}

} // namespace
