#include "engine/core/name_based_guid.h"

#include <gtest/gtest.h>

namespace {

// The published example of a version-3 id: "python.org" in the DNS namespace.
TEST(NameBasedGuidTest, MatchesTheStandardsNameBasedIds)
{
    const Engine::Guid dns = *Engine::Guid::Parse("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    EXPECT_EQ(Engine::NameBasedGuid(dns, "python.org").ToString(), "6fa459ea-ee8a-3ca4-894e-db77e160355e");
    EXPECT_NE(Engine::NameBasedGuid(dns, "python.org"), Engine::NameBasedGuid(dns, "python.org."));
}

} // namespace
