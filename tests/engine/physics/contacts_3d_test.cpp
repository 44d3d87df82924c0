#include "engine/physics/contacts_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace ContactTests;
using ::testing::ElementsAre;

namespace {

// The rules both worlds share are in contacts_test.cpp; pairs told to ignore each other
// exist in the 3D world only.
using Contacts3DTest = ContactsTest<World3D>;

TEST_F(Contacts3DTest, IgnoredPairsPassThroughEachOther)
{
    auto* ground = Box("Ground", 0, 0, 4, 1);
    auto* faller = Box("Faller", 0, 2);
    AddBody(faller);
    Physics::IgnoreCollision(ground, faller);
    Steps(60);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_LT(faller->transform()->position().y, -1.0f);
}

} // namespace
