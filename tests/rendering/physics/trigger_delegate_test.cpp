/*
 * Checks which trigger events a zone passes on, and that subscribers receive the zone's own
 * collider first and the other one second. A table calls the three callbacks directly for each mix
 * of settings; a second test moves a kinematic ball through a real trigger. A matching tag passes
 * even when the component is disabled, the layer mask counts only while it is enabled, and
 * ignoring triggers overrules both.
 */
#include "rendering/physics/trigger_delegate.h"

#include "engine/core/layers.h"
#include "physics_fixture.h"

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::TriggerDelegate;

namespace {

class TriggerDelegateTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        Tags::Define("Player");
    }
};

// The first four flags and the mask set up the zone and the other object; raised tells whether all
// three events or none should come through.
struct TriggerCase {
    const char* name;
    bool enabled;
    int mask;
    bool tagMatches;
    bool ignoreTrigger;
    bool otherIsTrigger;
    bool raised;
};

TEST_F(TriggerDelegateTest, EnabledMaskTagAndTriggerFlagsDecide)
{
    constexpr int kOtherLayer = 4;
    constexpr int kOtherMask = 1 << kOtherLayer;
    // The other object is on layer 4, so its mask is 1 << 4 = 16 and 1 << 5 = 32 misses it.
    // DisabledLayerOnly and DisabledTagMatches differ only in the tag, and IgnoredTriggerWithTag
    // shows that a tag does not save an ignored trigger.
    const TriggerCase cases[] = {
        {"EnabledLayerMatches", true, kOtherMask, false, false, false, true},
        {"EnabledNoLayerNoTag", true, 1 << 5, false, false, false, false},
        {"EnabledMaskZeroTagMatches", true, 0, true, false, false, true},
        {"EnabledMaskZeroNoTag", true, 0, false, false, false, false},
        {"DisabledLayerOnly", false, kOtherMask, false, false, false, false},
        {"DisabledTagMatches", false, kOtherMask, true, false, false, true},
        {"IgnoredTriggerOnLayer", true, kOtherMask, false, true, true, false},
        {"IgnoredTriggerWithTag", true, 0, true, true, true, false},
        {"IgnoreTriggerPlainCollider", true, kOtherMask, false, true, false, true},
        {"TriggerNotIgnored", true, kOtherMask, false, false, true, true},
    };
    for (const TriggerCase& c : cases) {
        BoxCollider* own = Box("Zone", {0, 0, 0});
        own->isTrigger = true;
        auto* zone = own->sceneObject()->AddComponent<TriggerDelegate>();
        zone->SetEnabled(c.enabled);
        zone->targetLayerMask = c.mask;
        zone->targetTag = "Player";
        zone->ignoreTrigger = c.ignoreTrigger;
        // It stands 5 away from the zone, and the world is not stepped, so the only events are the
        // ones called by hand below.
        BoxCollider* other = Box("Other", {5, 0, 0});
        other->isTrigger = c.otherIsTrigger;
        other->sceneObject()->SetLayer(kOtherLayer);
        if (c.tagMatches)
            other->sceneObject()->SetTag("Player");
        std::vector<std::pair<Collider*, Collider*>> heard;
        // One handler goes on all three events and keeps both arguments, so the order of the pair
        // can be checked as well as the count.
        for (auto* event : {&zone->TriggerEnter, &zone->TriggerStay, &zone->TriggerExit})
            event->Add([&heard](Collider* a, Collider* b) { heard.emplace_back(a, b); });
        zone->OnTriggerEnter(other);
        zone->OnTriggerStay(other);
        zone->OnTriggerExit(other);
        ASSERT_EQ(heard.size(), c.raised ? 3u : 0u) << c.name;
        if (c.raised) {
            EXPECT_EQ(heard.front(), std::make_pair(static_cast<Collider*>(own), static_cast<Collider*>(other)))
                << c.name;
        }
    }
}

TEST_F(TriggerDelegateTest, AKinematicBodyThroughTheTriggerGivesEnterStaysAndExit)
{
    BoxCollider* own = Box("Zone", {0, 0, 0});
    own->isTrigger = true;
    auto* zone = own->sceneObject()->AddComponent<TriggerDelegate>();
    Heard heard;
    zone->TriggerEnter.Add([&](Collider*, Collider*) { heard("Enter"); });
    zone->TriggerStay.Add([&](Collider*, Collider*) { heard("Stay"); });
    zone->TriggerExit.Add([&](Collider*, Collider*) { heard("Exit"); });
    SphereCollider* mover = Ball("Mover", {-2, 0, 0}, 0.25f);
    Body(mover, true);
    // The ball's centre runs from x = -2 to 2 in steps of 0.1 and overlaps the zone while it is
    // within 0.5 + 0.25 = 0.75 of the middle, so it starts and ends well outside.
    for (int i = 0; i <= 40; ++i) {
        mover->transform()->SetPosition({-2.0f + 0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    ASSERT_GE(heard.lines.size(), 3u);
    EXPECT_EQ(heard.lines.front(), "Enter");
    EXPECT_EQ(heard.lines.back(), "Exit");
    EXPECT_EQ(heard.Count("Enter"), 1);
    EXPECT_EQ(heard.Count("Exit"), 1);
    // Everything between the first and last line must be a stay; 15 lines, for example, would have
    // to hold 13 of them.
    EXPECT_EQ(heard.Count("Stay"), static_cast<int>(heard.lines.size()) - 2);
}

} // namespace
