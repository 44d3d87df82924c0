/*
 * Moves an object frame by frame and checks the ribbon left behind: which sections are emitted,
 * when they age out, and what mesh is made of them. A renderer holds one active trail that
 * receives sections, and after a Reset also older, inactive ones that only fade. Trails come from
 * a pool shared between renderers, so a kept pointer may later serve another renderer, and
 * ownership is checked before a trail is read. Most edge cases sit in one table, whose fields are
 * set before the object wakes.
 */
#include "rendering/trails/extended_trail_renderer.h"

#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "trail_fixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

using namespace Engine;
using namespace TrailTests;
using Qor::Rendering::ExtendedTrailRenderer;
using ::testing::ElementsAre;

namespace {

class ExtendedTrailRendererTest : public TrailTest {
protected:
    // Set by the tests that make a renderer directly; the table of edge cases leaves it null and
    // passes its renderer along instead.
    ExtendedTrailRenderer* trail = nullptr;
    // Three sections at x = 0, 1, 2, emitted in three frames; the object ends at x = 2.
    void ThreeSections()
    {
        // The frames last 0.5 s, so after the third the sections are 1.0, 0.5 and 0 s old.
        FrameAt(0);
        FrameAt(1);
        FrameAt(2);
    }
    // Returns −1 when the active trail is no longer owned, which keeps that state apart from an
    // owned trail with 0 sections.
    int Sections() const
    {
        // Looked up on the object rather than taken from the trail field, which is null in the
        // table's cases.
        const ExtendedTrailRenderer* r = object->GetComponent<ExtendedTrailRenderer>();
        return r->ActiveTrailIsOwned() ? static_cast<int>(r->activeTrail->sections.size()) : -1;
    }
};

// Makes the fixture's protected helpers public. The table's lambdas belong to a test class derived
// from this one and reach it through a reference to this class, for which C++ refuses protected
// access.
class ExtendedTrailEdgeCases : public ExtendedTrailRendererTest {
public:
    using ExtendedTrailRendererTest::FrameAt;
    using ExtendedTrailRendererTest::Sections;
    const Engine::Mesh& Mesh() const { return Drawn(); }
    int Warnings() const { return log_.Count(LogType::Warning); }
};

// One row of the table. The configure step may be null and runs while the object is still
// inactive; the check runs after activation and drives the frames itself.
struct EdgeCase {
    const char* name;
    std::function<void(ExtendedTrailRenderer&)> configure;
    std::function<void(ExtendedTrailEdgeCases&, ExtendedTrailRenderer&)> check;
};

TEST_F(ExtendedTrailEdgeCases, ThePartsEdgeCases)
{
    const std::vector<EdgeCase> cases = {
        {"StandingStillAddsOneSectionThenNone", nullptr,
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             // Three updates at one place leave a single section, as a new one needs movement. One
             // section has no neighbour to span a quad with.
             for (int i = 0; i < 3; ++i)
                 self.FrameAt(0, 0.1f);
             EXPECT_EQ(self.Sections(), 1);
             EXPECT_TRUE(self.Mesh().triangles().empty());
             // Drawn from the first update that finds two sections before its emission.
             self.FrameAt(1, 0.1f);
             EXPECT_TRUE(self.Mesh().triangles().empty());
             self.FrameAt(2, 0.1f);
             // Two sections were there before this update and it adds a third, so there are two
             // gaps of six indices. The trail's numTriangles counts the gaps, 2, not the 4
             // triangles.
             EXPECT_EQ(self.Mesh().triangles().size(), 6u * 2u);
             EXPECT_EQ(r.activeTrail->numTriangles, 2);
         }},
        {"AllSectionsOlderThanTimeGoInOneUpdate", [](ExtendedTrailRenderer& r) { r.time = 1.0f; },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.1f);
             self.FrameAt(1, 0.1f);
             self.FrameAt(2, 0.1f);
             // Emission is off before the long frame, so that no fresh section can hide whether
             // the old ones went. After 2 s even the newest is past its life of 1 s.
             r.emit = false;
             self.FrameAt(2, 2.0f);
             EXPECT_EQ(self.Sections(), 0);
             EXPECT_FLOAT_EQ(r.activeTrail->length, 0.0f);
         }},
        {"AnInactiveTrailWithOneSectionLeftIsGivenBack", [](ExtendedTrailRenderer& r) { r.time = 1.0f; },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.4f);
             self.FrameAt(1, 0.4f);
             r.Reset();
             // Reset keeps the old trail for fading and adds a new active one, which makes two.
             ASSERT_EQ(r.trails.size(), 2u);
             // The ages are now 0.4 + 0.7 = 1.1 s and 0.7 s against a life of 1 s. A single
             // section can't be drawn, so the inactive trail goes although that section still has
             // time left.
             self.FrameAt(1, 0.7f); // the first section, of 0.4 s, ages out: one left, inactive
             EXPECT_EQ(r.trails.size(), 1u);
             EXPECT_EQ(r.trails.front().get(), r.activeTrail);
         }},
        {"WithoutLoopATrailStopsAtItsTimeAndIsNoLongerAlive",
         [](ExtendedTrailRenderer& r) {
             r.loop = false;
             r.time = 1.0f;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             // Quarters of a second add up without rounding, so the fourth frame lands exactly on
             // the limit of 1.0. An age equal to the time still counts as alive; only a greater
             // one ends the trail.
             self.FrameAt(0, 0.25f);
             self.FrameAt(1, 0.25f);
             self.FrameAt(2, 0.25f);
             self.FrameAt(3, 0.25f); // age 1.0: still emits
             EXPECT_TRUE(r.IsAlive());
             const int before = self.Sections();
             self.FrameAt(4, 0.25f); // age 1.25
             EXPECT_FALSE(r.IsAlive());
             // Sections may age out in this frame but none may be added, so the count can fall or
             // stay, not rise.
             EXPECT_LE(self.Sections(), before);
             EXPECT_NE(r.activeTrail->sections.back()->point.x, 4.0f);
         }},
        {"KeepWidthHoldsTheFirstWidth", [](ExtendedTrailRenderer& r) {
             r.keepWidth = true;
             r.startWidth = 2.0f;
             r.endWidth = 0.0f;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.1f);
             self.FrameAt(1, 0.1f);
             self.FrameAt(2, 0.1f);
             // Taken after a few updates and compared once the section has aged by another 0.5 s,
             // enough for a width that follows age to shrink visibly.
             const float first = r.activeTrail->sections[0]->width;
             self.FrameAt(3, 0.5f);
             EXPECT_FLOAT_EQ(r.activeTrail->sections[0]->width, first);
         }},
        {"WithoutKeepWidthTheWidthFollowsTheAge", [](ExtendedTrailRenderer& r) {
             r.startWidth = 2.0f;
             r.endWidth = 0.0f;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.1f);
             self.FrameAt(1, 0.1f);
             self.FrameAt(2, 0.1f);
             const float first = r.activeTrail->sections[0]->width;
             self.FrameAt(3, 0.5f);
             // The width runs from 2 down to 0 over the life, so an older section has to be
             // narrower.
             EXPECT_LT(r.activeTrail->sections[0]->width, first);
         }},
        {"ATwoByTwoSheetAt25FpsPlaysItsFrames", [](ExtendedTrailRenderer& r) {
             r.useTextureSheet = true;
             r.tileX = 2;
             r.tileY = 2;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             std::vector<Vector2> frames;
             // At 25 frames a second a tile lasts 0.04 s, exactly one step. The first update
             // already moves on to tile 1, then come 2, 3, 0 and 1. Tile 2 is column 0 of row 1,
             // so its offset is (0, 1 ÷ 2).
             for (int i = 0; i < 5; ++i) {
                 self.FrameAt(0, 0.04f);
                 frames.push_back(r.frame);
             }
             EXPECT_EQ(frames, (std::vector<Vector2>{{0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}}));
         }},
        {"ResetWhileActiveLeavesTheOldFadingAndTheNewReceiving", nullptr,
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.1f);
             self.FrameAt(1, 0.1f);
             // Kept before Reset, which points activeTrail at the new trail.
             auto* old = r.activeTrail;
             r.Reset();
             self.FrameAt(2, 0.1f);
             ASSERT_EQ(r.trails.size(), 2u);
             EXPECT_FALSE(old->active);
             // The old trail still has its two sections and got none from the frame at x = 2; that
             // one went to the new trail.
             EXPECT_EQ(old->sections.size(), 2u);
             EXPECT_EQ(r.activeTrail->sections.size(), 1u);
         }},
        {"ClearThenResetYieldsOneTrail", nullptr,
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             self.FrameAt(0, 0.1f);
             self.FrameAt(1, 0.1f);
             r.Clear();
             // Read straight after Clear without a frame between, so Clear itself must empty the
             // drawn mesh.
             EXPECT_TRUE(self.Mesh().triangles().empty());
             r.Reset();
             // After Clear there is no old trail left to fade, so Reset adds just the new one;
             // without Clear there would be two.
             EXPECT_EQ(r.trails.size(), 1u);
         }},
        // Values that would divide by zero.
        {"TilesBelowOneCountAsOne", [](ExtendedTrailRenderer& r) {
             r.useTextureSheet = true;
             r.tileX = 0;
             r.tileY = -3;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             for (float x : {0.0f, 1.0f, 2.0f})
                 self.FrameAt(x, 0.04f);
             // A sheet of one tile has only the offset (0, 0), however many frames are played.
             EXPECT_EQ(r.frame, (Vector2{0, 0}));
             // Both bad values and three updates together give one warning.
             EXPECT_EQ(self.Warnings(), 1);
             for (const Vector2& uv : self.Mesh().uv())
                 EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
         }},
        {"NoFpsHoldsTheSheet", [](ExtendedTrailRenderer& r) {
             r.useTextureSheet = true;
             r.tileX = 2;
             r.fps = 0.0f;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             for (int i = 0; i < 3; ++i)
                 self.FrameAt(0, 0.5f);
             // After 1.5 s the sheet is still on its first tile: a rate of 0 stops it instead of
             // giving an endless tile duration.
             EXPECT_EQ(r.currentFrame, 0);
         }},
        {"NoTimeGivesTheEndOfEverySection", [](ExtendedTrailRenderer& r) {
             // A life of 0 leaves nothing to divide an age by. A NaN from that would pass through
             // the width into the vertices, which is why their components are checked.
             r.time = 0.0f;
             r.startWidth = 2.0f;
             r.endWidth = 1.0f;
         },
         [](ExtendedTrailEdgeCases& self, ExtendedTrailRenderer& r) {
             for (float x : {0.0f, 1.0f, 2.0f})
                 self.FrameAt(x, 0.1f);
             for (const Vector3& v : self.Mesh().vertices())
                 EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
         }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inactive, so that configure sets the fields before the renderer wakes on SetActive.
        auto* renderer = Make<ExtendedTrailRenderer>(false);
        if (c.configure)
            c.configure(*renderer);
        object->SetActive(true);
        c.check(*this, *renderer);
        // Destroyed at once, so that this renderer doesn't run on in the frames of the next case.
        // The log is cleared for the same reason: Warnings counts for one case only.
        Object::DestroyImmediate(object);
        log_.Clear();
    }
}

TEST_F(ExtendedTrailRendererTest, ThreeSectionsMakeThisMesh)
{
    trail = Make<ExtendedTrailRenderer>();
    // White to black with full alpha turns a colour directly into an age: a grey of 0.75 means a
    // quarter of the life has passed.
    trail->gradient = Gradient({{Color::white, 0.0f}, {Color::black, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    ThreeSections();
    const auto& sections = trail->activeTrail->sections;
    ASSERT_EQ(sections.size(), 3u);
    const float now = Time::time();
    // The colours below rest on these ages, so they are asserted first: 1.0 ÷ 2 = 0.5 and 0.5 ÷ 2
    // = 0.25.
    ASSERT_FLOAT_EQ(now - sections[0]->time, 1.0f);
    ASSERT_FLOAT_EQ(now - sections[1]->time, 0.5f);

    const Mesh& mesh = Drawn();
    // Local to the object at x = 2; the offsets lie along −y, which (−x) × (0, 0, −1) gives.
    const std::vector<Vector3> vertices(mesh.vertices().begin(), mesh.vertices().begin() + 6);
    // Only the first six entries are compared, two for each of the three sections, so longer
    // buffers would not matter. The index list is compared whole.
    EXPECT_EQ(vertices, (std::vector<Vector3>{{-2, -0.5f, 0}, {-2, 0.5f, 0}, {-1, -0.5f, 0}, {-1, 0.5f, 0},
                                              {0, -0.5f, 0}, {0, 0.5f, 0}}));
    // u by distance from the newest: the newest gets 1 − its own distance ÷ length.
    const std::vector<Vector2> uv(mesh.uv().begin(), mesh.uv().begin() + 6);
    EXPECT_EQ(uv, (std::vector<Vector2>{{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0.5f, 0}, {0.5f, 1}}));
    // Colour by age fraction: 0.5, 0.25 and 0 of the life of 2 s.
    const std::vector<Color> colors(mesh.colors().begin(), mesh.colors().begin() + 6);
    const Color half{0.5f, 0.5f, 0.5f, 1}, quarter{0.75f, 0.75f, 0.75f, 1};
    EXPECT_EQ(colors, (std::vector<Color>{half, half, quarter, quarter, Color::white, Color::white}));
    EXPECT_THAT(mesh.triangles(), ElementsAre(0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5));
}

TEST_F(ExtendedTrailRendererTest, WithoutAlwaysFacesTheRibbonTurnsToTheCameraInEveryUpdate)
{
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    trail = Make<ExtendedTrailRenderer>();
    // With this off the width direction comes from the target camera instead of the fixed axis
    // used in the mesh test above.
    trail->alwaysFaces = false;
    trail->targetCamera = camera;
    ThreeSections();
    // (−x) × the camera's forward +z gives +y.
    EXPECT_EQ(Drawn().vertices()[0], (Vector3{-2, 0.5f, 0}));

    camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0)); // looking down
    // The object stays at x = 2, so no section is added and only the camera has changed; the
    // ribbon still has to turn.
    FrameAt(2);
    const Vector3 forward = camera->transform()->forward();
    // Looking down, forward is −y, and (−1, 0, 0) × (0, −1, 0) is +z: the vertex moves from y =
    // 0.5 to z = 0.5. The rotation brings rounding, hence the tolerance below.
    const Vector3 expected = Vector3::Cross({-1, 0, 0}, forward).Normalized() * 0.5f + Vector3{-2, 0, 0};
    const Vector3 v = Drawn().vertices()[0];
    EXPECT_NEAR(v.x, expected.x, 1e-5f);
    EXPECT_NEAR(v.y, expected.y, 1e-5f);
    EXPECT_NEAR(v.z, expected.z, 1e-5f);
}

TEST_F(ExtendedTrailRendererTest, TheRendererTakesItsSettingsFromTheFields)
{
    trail = Make<ExtendedTrailRenderer>();
    // The fixture adds only the trail component; the MeshRenderer comes with it. None of the three
    // settings is touched here, so the fields' own defaults are what is read.
    auto* renderer = object->GetComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);
    EXPECT_FALSE(renderer->useLightProbes);
}

TEST_F(ExtendedTrailRendererTest, AfterWarmUpNoTrailOrSectionIsCreated)
{
    trail = Make<ExtendedTrailRenderer>();
    trail->time = 1.0f;
    // Addresses of the trails and sections met so far. It only grows, so one new object is enough
    // to make it differ from the copy taken after the warm-up.
    std::set<const void*> seen;
    const auto note = [&] {
        for (const auto& t : trail->trails) {
            seen.insert(t.get());
            for (const auto& s : t->sections)
                seen.insert(s.get());
        }
    };
    float x = 0;
    for (int i = 0; i < 60; ++i) {
        FrameAt(x += 1, 0.05f);
        // A Reset each 20 frames, or 1 s, makes a fading trail and a growing one exist together,
        // so the warm-up reaches the number of objects needed later.
        if (i % 20 == 0)
            trail->Reset();
        note();
    }
    const std::set<const void*> warm = seen;
    // The Resets keep their rhythm across the two loops: the last was at frame 40 of 60 and the
    // next comes 20 frames later.
    for (int i = 0; i < 200; ++i) {
        FrameAt(x += 1, 0.05f);
        if (i % 20 == 0)
            trail->Reset();
        note();
    }
    EXPECT_EQ(seen, warm);
}

} // namespace

namespace {

TEST_F(ExtendedTrailRendererTest, OnlyTheCallbackNamedByUpdateTypeUpdates)
{
    using UpdateType = ExtendedTrailRenderer::UpdateType;
    for (const UpdateType type : {UpdateType::Update, UpdateType::FixedUpdate, UpdateType::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(type));
        trail = Make<ExtendedTrailRenderer>();
        trail->updateType = type;
        std::vector<int> updated;
        const auto run = [&](void (ExtendedTrailRenderer::*hook)(), int which) {
            // A change of currentMeshIndex is the sign that an update ran. No Step is taken in
            // this test, so the hooks run only where they are called here.
            const int before = trail->currentMeshIndex;
            (trail->*hook)();
            if (trail->currentMeshIndex != before)
                updated.push_back(which);
        };
        run(&ExtendedTrailRenderer::Update, 0);
        run(&ExtendedTrailRenderer::FixedUpdate, 1);
        run(&ExtendedTrailRenderer::LateUpdate, 2);
        // The enum's values must match the numbers given to the hooks above: 0, 1 and 2.
        EXPECT_EQ(updated, std::vector<int>{static_cast<int>(type)});
        Object::DestroyImmediate(object);
    }
}

TEST_F(ExtendedTrailRendererTest, AfterClearATrailNowServingAnotherRendererIsLeftAlone)
{
    trail = Make<ExtendedTrailRenderer>();
    // Without looping IsAlive depends on the trail's age, which lets a wrong age show up below.
    trail->loop = false;
    ThreeSections();
    auto* given = trail->activeTrail;
    trail->Clear();
    // The pool hands the trail it just took back to the next renderer that asks.
    SceneObject* other = SceneObject::Create("Other");
    auto* next = other->AddComponent<ExtendedTrailRenderer>();
    // Confirms that the pool really handed the same trail on; otherwise the checks below would say
    // nothing about a shared one.
    ASSERT_TRUE(std::any_of(next->trails.begin(), next->trails.end(), [given](const auto& t) { return t.get() == given; }));
    given->active = true; // as that renderer's own trail
    // Far beyond the renderer's life. If the first renderer still read this trail, its age would
    // be 100 and IsAlive false.
    given->time = 100.0f;

    EXPECT_TRUE(trail->IsAlive()) << "a given-back trail reads as age 0";
    EXPECT_FLOAT_EQ(trail->ActiveTrailAge(), 0.0f);
    // Reset normally switches the active trail off, and must skip that here since the trail now
    // belongs to the other renderer.
    trail->Reset();
    EXPECT_TRUE(given->active) << "the other renderer's trail is not switched off";
    EXPECT_EQ(trail->trails.size(), 1u);
}

} // namespace
