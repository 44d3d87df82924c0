/*
 * Places particles by hand, bakes them into a mesh and compares the corners with positions worked
 * out on paper. The fixture keeps the system stopped, so steps move the given particles without
 * adding new ones, except in the first test, which plays it to look at emission. Corners are
 * compared in a fixed order, starting at the lower left as seen by the viewer, and so a quad that
 * covers the right area but starts elsewhere fails. One mesh is reused for successive bakes, which
 * therefore have to replace what was there.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/math_expect.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "support/engine_fixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using MathTest::Near;

::testing::AssertionResult SameCorners(const std::vector<Vector3>& actual, const std::array<Vector3, 4>& expected)
{
    // The sizes must agree before the loop, which indexes both containers by the expected count.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " vertices, not one quad";
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (auto near = Near(actual[i], expected[i]); !near)
            return near << " at corner " << i;
    return ::testing::AssertionSuccess();
}

class ParticleBakeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // A system is already playing when AddComponent returns, so clearing playOnAwake is not
        // enough by itself and Stop has to follow.
        system_ = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
        system_->playOnAwake = false;
        system_->Stop();
        mesh_ = DataAsset::Create<Mesh>();
    }

    // Replaces the whole particle list, so an earlier case leaves nothing behind.
    void Only(const Particle& particle) { system_->SetParticles({particle}); }

    ParticleSystem* system_ = nullptr;
    Mesh* mesh_ = nullptr;
};

TEST_F(ParticleBakeTest, NewParticlesStartAtTheOriginOfTheirSpaceAndMoveWithTheirVelocity)
{
    system_->transform()->SetPosition({5, 0, 0});
    system_->emissionRate = 4;
    system_->startLifetime = 10;
    system_->Play();
    // At 4 particles a second, a step of 0.25 s emits exactly one. The first is born in local
    // space, the second after the switch to world space.
    Step(0.25f);
    system_->simulationSpace = ParticleSystemSimulationSpace::World;
    Step(0.25f);
    std::vector<Particle> live = system_->GetParticles();
    ASSERT_EQ(live.size(), 2u);
    // Switching the space does not convert particles that already exist: the first keeps the zero
    // it had locally, while the second starts where the system stands.
    EXPECT_TRUE(Near(live[0].position, Vector3::zero));
    EXPECT_TRUE(Near(live[1].position, {5, 0, 0}));
    EXPECT_EQ(live[1].size, 1.0f);
    EXPECT_EQ(live[1].color, Color::white);

    live[0].velocity = {0, 2, 0};
    live[0].color = Color::red;
    system_->SetParticles(live);
    system_->Stop();
    // Speed 2 for 0.25 s moves the first particle up by 0.5. The stopped system still ages and
    // moves what it has.
    Step(0.25f);
    live = system_->GetParticles();
    EXPECT_TRUE(Near(live[0].position, {0, 0.5f, 0}));
    EXPECT_EQ(live[0].color, Color::red);
    EXPECT_FLOAT_EQ(live[0].age, 0.5f); // emitted at the end of the first step
}

struct QuadCase {
    std::string name;
    ParticleSystemSimulationSpace space;
    bool useTransform;
    Particle particle;
    std::array<Vector3, 4> corners; // lower left, upper left, upper right, lower right
};

// The system stands at (10, 0, 0), turned a quarter clockwise about the view axis and
// scaled by 2. A particle of size 2 at (1, 0, 0) without a camera.
TEST_F(ParticleBakeTest, EachParticleBecomesAQuadFacingTheViewInTheSpaceTheBakeAsksFor)
{
    using Space = ParticleSystemSimulationSpace;
    Particle plain;
    plain.position = {1, 0, 0};
    plain.size = 2;
    Particle turned = plain;
    turned.rotation = 90; // clockwise: the lower left corner goes to the upper left
    // With half an edge of 1 around x = 1, the plain quad spans x 0 to 2 and y -1 to 1. With the
    // transform, the centre (1,0,0) goes to (0,-2,0) and half an edge becomes 2, so the corners
    // run from (-2,-4,0) to (2,0,0). In world space only the position is taken off: 1 - 10 = -9,
    // hence x from -10 to -8.
    const QuadCase cases[] = {
        {"local, as simulated", Space::Local, false, plain, {{{0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}}}},
        {"local, rotated particle", Space::Local, false, turned, {{{0, 1, 0}, {2, 1, 0}, {2, -1, 0}, {0, -1, 0}}}},
        // Turned and scaled with the object, the quad as well, but not moved to it.
        {"local, with the transform", Space::Local, true, plain, {{{-2, -4, 0}, {-2, 0, 0}, {2, 0, 0}, {2, -4, 0}}}},
        {"world, as simulated", Space::World, false, plain, {{{0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}}}},
        {"world, relative to the system", Space::World, true, plain,
         {{{-10, -1, 0}, {-10, 1, 0}, {-8, 1, 0}, {-8, -1, 0}}}},
    };
    system_->transform()->SetPosition({10, 0, 0});
    system_->transform()->SetRotation(Quaternion::Euler(0, 0, -90));
    system_->transform()->SetLocalScale({2, 2, 2});
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        system_->simulationSpace = c.space;
        Only(c.particle);
        system_->BakeMesh(mesh_, nullptr, c.useTransform);
        EXPECT_TRUE(SameCorners(mesh_->vertices(), c.corners));
        // Two triangles share the diagonal from corner 0 to corner 2. Corner 2 is the upper right
        // one, which is why its texture coordinate is (1,1).
        EXPECT_EQ(mesh_->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(mesh_->colors().size(), 4u);
        EXPECT_EQ(mesh_->uv().at(2), Vector2(1, 1));
    }
}

TEST_F(ParticleBakeTest, TheQuadTurnsToTheCamera)
{
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); // looks along +x, its right is -z
    Particle particle;
    particle.size = 2;
    Only(particle);
    system_->BakeMesh(mesh_, camera, false);
    // Since the camera's right is -z, the left corners lie at z = +1 and come first.
    EXPECT_TRUE(SameCorners(mesh_->vertices(), {{{0, -1, 1}, {0, 1, 1}, {0, 1, -1}, {0, -1, -1}}}));
}

TEST_F(ParticleBakeTest, ASystemWithoutParticlesBakesAnEmptyMeshOverAnOldOne)
{
    Only(Particle{});
    // This bake fills the mesh, so the empty result below can only come from the later bakes
    // clearing it.
    system_->BakeMesh(mesh_, nullptr, false);
    system_->SetParticles({});
    system_->BakeMesh(mesh_, nullptr, false);
    system_->BakeTrailMesh(mesh_, nullptr, false);
    EXPECT_TRUE(mesh_->vertices().empty());
    EXPECT_TRUE(mesh_->triangles().empty());
}

// A particle of size 2 moving along x one unit a frame of 1/4 s, its trail kept for 1/2 s.
TEST_F(ParticleBakeTest, TrailsKeepThePathForTheirLifetimeAsABandAsWideAsTheParticle)
{
    system_->trails.enabled = true;
    system_->trails.lifetime = 0.5f;
    system_->startLifetime = 100;
    Particle particle;
    particle.size = 2;
    particle.velocity = {4, 0, 0};
    Only(particle);
    Frames(4, 0.25f); // passed x = 1, 2, 3, 4; the points younger than 1/2 s are kept

    // At the end of the fourth frame the point at x = 2 is exactly 0.5 s old and already dropped.
    // The points at x = 3 and x = 4 remain, with two vertices each, one unit above and below the
    // path.
    system_->BakeTrailMesh(mesh_, nullptr, false);
    const std::vector<Vector3>& v = mesh_->vertices();
    ASSERT_EQ(v.size(), 4u); // from x = 3 to x = 4
    EXPECT_TRUE(SameCorners(v, {{{3, -1, 0}, {3, 1, 0}, {4, 1, 0}, {4, -1, 0}}}));

    // Now straight at the viewer: nothing faces the camera along that piece.
    std::vector<Particle> live = system_->GetParticles();
    live[0].velocity = {0, 0, 4};
    system_->SetParticles(live);
    // After one more step the point at x = 3 is 0.5 s old, so the longer lifetime is needed to
    // keep it. The new piece from (4,0,0) to (4,0,1) runs along the view axis and has no sideways
    // direction to widen in, so the band stays as it was.
    system_->trails.lifetime = 0.6f;
    Step(0.25f);
    system_->BakeTrailMesh(mesh_, nullptr, false);
    EXPECT_TRUE(SameCorners(mesh_->vertices(), {{{3, -1, 0}, {3, 1, 0}, {4, 1, 0}, {4, -1, 0}}}));
}

TEST_F(ParticleBakeTest, WithoutTheTrailModuleNoPathIsKept)
{
    Particle particle;
    particle.velocity = {4, 0, 0};
    Only(particle);
    Frames(3, 0.25f);
    // Turning trails on late must not invent a path for the three frames that have passed.
    system_->trails.enabled = true;
    system_->BakeTrailMesh(mesh_, nullptr, false);
    EXPECT_TRUE(mesh_->vertices().empty());
}

} // namespace
