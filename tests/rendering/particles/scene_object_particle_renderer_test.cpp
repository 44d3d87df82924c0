/*
 * Checks that a renderer shows live particles as scene objects copied from a template. Each test
 * writes particles straight into a system that emits nothing, steps a frame, then reads the
 * renderer's list of instances. The list grows up to 256 and is kept when fewer particles live,
 * the surplus only being deactivated. Placement is checked in world and local simulation space,
 * and a missing template must give one warning rather than one per frame.
 */
#include "rendering/particles/scene_object_particle_renderer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/math_expect.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/particle_system.h"
#include "foundation/pools/scene_object_pool.h"
#include "support/engine_fixture.h"

#include <vector>

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;
using Qor::SceneObjectPool;
using Qor::Rendering::SceneObjectParticleRenderer;

namespace {

// A still particle system whose live particles the test writes, shown by a renderer with a
// plain template.
class SceneObjectParticleRendererTest : public TestSupport::EngineTest {
protected:
    // Builds the object while it is inactive, so every setting, the template included, is in place
    // before the components wake. Each call overwrites the fixture's three pointers, so they refer
    // to the object built last. Passing false leaves the template unset.
    SceneObjectParticleRenderer* Make(bool withTemplate = true)
    {
        object = SceneObject::Create("Sparks");
        object->SetActive(false);
        system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        // With emission off and no play on awake, the live particles are just those a test writes,
        // which keeps the counts exact.
        system->emissionEnabled = false;
        system->simulationSpace = ParticleSystemSimulationSpace::World;
        renderer = object->AddComponent<SceneObjectParticleRenderer>();
        if (withTemplate) {
            SceneObject* spark = SceneObject::Create("Spark");
            spark->SetActive(false);
            renderer->sceneObjectTemplate = spark;
        }
        object->SetActive(true);
        return renderer;
    }
    // Gives every particle its own place and angle so that an instance can be matched to its
    // index: particle 3 is at (3, 1, 0), turned 3 degrees, with size 0.5. The angle wraps at 360
    // for large counts.
    void Live(int count)
    {
        std::vector<Particle> particles(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            particles[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 1, 0};
            particles[static_cast<std::size_t>(i)].rotation = static_cast<float>(i % 360);
            particles[static_cast<std::size_t>(i)].size = 0.5f;
        }
        system->SetParticles(particles);
    }
    // Counts instances by their own active flag; the list's size alone can't tell how many are
    // shown, because surplus instances stay in it.
    int Active() const
    {
        int active = 0;
        for (const auto& instance : renderer->particleInstances)
            active += instance->sceneObject()->activeSelf() ? 1 : 0;
        return active;
    }

    SceneObject* object = nullptr;
    ParticleSystem* system = nullptr;
    SceneObjectParticleRenderer* renderer = nullptr;
};

TEST_F(SceneObjectParticleRendererTest, AtMost256ParticlesAreShownAndSurplusInstancesOnlyDeactivate)
{
    Make();
    // 300 particles exceed the limit of 256, so 44 of them get no instance.
    Live(300);
    Step();
    ASSERT_EQ(renderer->particleInstances.size(), 256u);
    EXPECT_EQ(Active(), 256);
    EXPECT_EQ(renderer->particles.size(), 256u);

    // Falling to 100 leaves 156 instances in the list, inactive and still children of the system's
    // object.
    Live(100);
    Step();
    EXPECT_EQ(renderer->particleInstances.size(), 256u);
    EXPECT_EQ(Active(), 100);
    for (const auto& instance : renderer->particleInstances) {
        EXPECT_FALSE(SceneObjectPool::Contains(instance->sceneObject())) << "never given back";
        EXPECT_EQ(instance->parent(), object->transform());
    }

    // The kept instances serve again before any new one is taken.
    const Transform* first = renderer->particleInstances.front().Get();
    Live(200);
    Step();
    EXPECT_EQ(renderer->particleInstances.size(), 256u);
    EXPECT_EQ(renderer->particleInstances.front().Get(), first);
    EXPECT_EQ(Active(), 200);
}

struct SpaceCase {
    const char* name;
    ParticleSystemSimulationSpace space;
    Quaternion turn;   // of the system's object, which stands at (10, 0, 0)
    Vector3 expected;  // where particle 3, at (3, 1, 0) and turned 3 degrees, is shown
    bool turnsWithIt;  // whether its rotation turns with the object
};

TEST_F(SceneObjectParticleRendererTest, EachInstanceStandsAtItsParticleTurnedAndScaledByIt)
{
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::up);
    // A world-space particle ignores the object's pose. A local one is turned and then moved by
    // it: (3, 1, 0) plus (10, 0, 0) gives (13, 1, 0), while a quarter turn about up first takes
    // (3, 1, 0) to (0, 1, -3), which then lands at (10, 1, -3).
    const SpaceCase cases[] = {
        {"World", ParticleSystemSimulationSpace::World, Quaternion::identity, {3, 1, 0}, false},
        {"WorldTurned", ParticleSystemSimulationSpace::World, quarter, {3, 1, 0}, false},
        {"Local", ParticleSystemSimulationSpace::Local, Quaternion::identity, {13, 1, 0}, true},
        {"LocalTurned", ParticleSystemSimulationSpace::Local, quarter, {10, 1, -3}, true},
    };
    for (const auto& c : cases) {
        // A fresh object for each case keeps instances of the previous case out of the list that
        // is checked.
        Make();
        renderer->rotationAxis = {0, 1, 0};
        system->simulationSpace = c.space;
        object->transform()->SetPositionAndRotation({10, 0, 0}, c.turn);
        Live(5);
        Step();
        ASSERT_EQ(renderer->particleInstances.size(), 5u) << c.name;
        const Transform* shown = renderer->particleInstances[3].Get();
        const Quaternion spin = Quaternion::AngleAxis(3.0f, {0, 1, 0});
        EXPECT_TRUE(Near(shown->position(), c.expected)) << c.name;
        // In local space the object's turn goes on the left, so the particle's spin about
        // rotationAxis happens first and the object's turn carries the result.
        EXPECT_TRUE(SameRotation(shown->rotation(), c.turnsWithIt ? c.turn * spin : spin)) << c.name;
        EXPECT_TRUE(Near(shown->localScale(), {0.5f, 0.5f, 0.5f})) << c.name;
    }
}

TEST_F(SceneObjectParticleRendererTest, WithoutATemplateNothingIsShownAndItIsSaidOnce)
{
    Make(false);
    Live(10);
    // Three frames with live particles would give three warnings if the renderer did not remember
    // that it has already spoken.
    Frames(3);
    EXPECT_TRUE(renderer->particleInstances.empty());
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "has no template to show its particles with"));
}

} // namespace
