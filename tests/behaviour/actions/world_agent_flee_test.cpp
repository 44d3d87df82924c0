#include "world_agent_fixture.h"

#include "behaviour/actions/flee_search.h"
#include "behaviour/actions/world_agent_actions.h"
#include "engine/core/debug.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using Engine::Vector3;
using StateMachine::FloatParameter;
using StateMachine::Vector3Parameter;

// A cat on a yard (x 6..10, z -2..2) fleeing +x from a threat at (6, 0, 0) by 4: its first
// candidate (12, 0, 0) lies off the yard. Turned about the world origin, the candidates keep
// to the circle of radius 12, at 10, 30, 60 degrees (+x towards -z) ..., which the yard never
// comes within 1 of. A pen (x 4..8, z -12.4..-8.4) lies around the 60-degree candidate.
class WorldAgentFleeTest : public WorldAgentActionTest {
protected:
    static constexpr float kRadius = 12.0f;
    static constexpr int kPlayroomMask = 1 << 3;

    void Lay(bool withPen, const std::string& penArea = "Walkable")
    {
        auto* data = Engine::DataAsset::Create<Engine::NavMeshData>();
        data->areas = {{"Playroom", 1.0f}};
        Square(*data, 6, 10, -2, 2, "Walkable");
        if (withPen)
            Square(*data, 4, 8, -12.4f, -8.4f, penArea);
        std::vector<std::string> problems;
        mesh_ = data->Build(&problems);
        ASSERT_NE(mesh_, nullptr);
        ASSERT_TRUE(problems.empty());
        Engine::NavigationWorld::Current().SetMesh(mesh_);
    }

    Mewsly::CatAgent* FleeingCat(StateMachine::ObjectParameter* target = nullptr, int areaMask = -1)
    {
        Mark();
        auto* cat = AgentAt({8, 0, 0});
        cat->NavMeshAgent()->areaMask = areaMask;
        // The threat at the height the cat stands at on the mesh, so that it flees level.
        const float height = cat->Position().y;
        flee_ = On<WorldAgentFlee>(cat->sceneObject(), [&](WorldAgentFlee& away) {
            away.target = target;
            away.fleeDistance = Constant<FloatParameter>(4.0f);
            away.targetPosition = Constant<Vector3Parameter>(Vector3(6, height, 0));
        });
        return cat;
    }

    // The candidate on the circle turned by `degrees` from +x towards -z, seen from above.
    static Vector3 Turned(float degrees)
    {
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        return {kRadius * std::cos(radians), 0.0f, -kRadius * std::sin(radians)};
    }
    static float Flat(const Vector3& a, const Vector3& b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
    // The lines of the colour drawn since the last mark (the cases of a test share a frame).
    std::vector<Engine::DebugLine> LinesOf(const Engine::Color& color) const
    {
        const std::vector<Engine::DebugLine> lines = Engine::Debug::lines();
        std::vector<Engine::DebugLine> found;
        for (std::size_t i = mark_; i < lines.size(); ++i)
            if (lines[i].color == color)
                found.push_back(lines[i]);
        return found;
    }
    void Mark() { mark_ = Engine::Debug::lines().size(); }

    WorldAgentFlee* flee_ = nullptr;

private:
    std::size_t mark_ = 0;

    static void Square(Engine::NavMeshData& data, float x0, float x1, float z0, float z1, const std::string& area)
    {
        data.triangles.push_back({{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, area});
        data.triangles.push_back({{x0, 0, z0}, {x1, 0, z1}, {x1, 0, z0}, area});
    }

    std::shared_ptr<Engine::NavigationMesh> mesh_;
};

TEST_F(WorldAgentFleeTest, CandidatesOffTheMeshSwingAroundTheOriginBy10Then30Then60Degrees)
{
    Lay(true);
    Mewsly::CatAgent* cat = FleeingCat();
    const std::vector<Engine::DebugLine> retries = LinesOf(Engine::Color::yellow);
    ASSERT_EQ(retries.size(), 3u);
    const float turns[] = {10.0f, 30.0f, 60.0f};
    for (std::size_t i = 0; i < retries.size(); ++i) {
        EXPECT_EQ(retries[i].start, cat->Position());
        EXPECT_LT(Flat(retries[i].end, Turned(turns[i])), 1e-3f) << turns[i];
        EXPECT_EQ(retries[i].duration, 5.0f);
    }
    const std::vector<Engine::DebugLine> found = LinesOf(Engine::Color::green);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].start, cat->Position());
    EXPECT_EQ(found[0].duration, 5.0f);
    // The point of the pen's surface under the 60-degree candidate.
    const Vector3 goal = found[0].end;
    EXPECT_LT(Flat(goal, Turned(60.0f)), 1e-3f);
    EXPECT_LT(Vector3::Distance(cat->NavMeshAgent()->destination(), goal), 1e-4f);
    EXPECT_FALSE(flee_->IsFinished());
}

TEST_F(WorldAgentFleeTest, TheCatSteersToTheWorldOriginWhenAll21SamplesMiss)
{
    struct Case {
        const char* name;
        bool withPen;
        const char* penArea;
        int areaMask;
    };
    const Case cases[] = {
        {"no pen", false, "Walkable", -1},
        {"a pen of an area the cat may not walk", true, "Playroom", ~kPlayroomMask},
    };
    for (const Case& c : cases) {
        Lay(c.withPen, c.penArea);
        Mewsly::CatAgent* cat = FleeingCat(nullptr, c.areaMask);
        EXPECT_EQ(LinesOf(Engine::Color::yellow).size(), 20u) << c.name;
        EXPECT_TRUE(LinesOf(Engine::Color::green).empty()) << c.name;
        EXPECT_EQ(cat->NavMeshAgent()->destination(), Vector3::zero) << c.name;
    }
}

TEST_F(WorldAgentFleeTest, TheThreatIsTheTargetObjectUnlessItIsMarkedNone)
{
    Lay(true);
    Engine::SceneObject* owner = Object("Owner", {6, 0, 0});
    FleeingCat(Holding(owner));
    EXPECT_EQ(flee_->cachedTarget.Get(), owner->transform());
    EXPECT_EQ(LinesOf(Engine::Color::yellow).size(), 3u) << "fled from the owner at (6, 0, 0)";

    // The owner elsewhere, but marked none: the cat flees from the target position.
    owner = Object("Owner", {8, 0, 4});
    StateMachine::ObjectParameter* none = Holding(owner);
    none->isNone = true;
    FleeingCat(none);
    EXPECT_EQ(flee_->cachedTarget.Get(), nullptr);
    EXPECT_EQ(LinesOf(Engine::Color::yellow).size(), 3u);
}

// The search alone, with a sampler of the test's making.
TEST_F(WorldAgentFleeTest, TheTwentyFirstSampleIsTheLastChance)
{
    struct Case {
        int hitAt;    // the sample that first finds the mesh; 0 for none
        Vector3 goal; // what the search gives
    };
    const Vector3 found{1, 2, 3};
    const Case cases[] = {{21, found}, {22, Vector3::zero}};
    for (const Case& c : cases) {
        Mark();
        int samples = 0;
        const Vector3 goal = FindFleePosition({8, 0, 0}, {6, 0, 0}, 4.0f, [&](const Vector3&) -> std::optional<Vector3> {
            return ++samples == c.hitAt ? std::optional<Vector3>(found) : std::nullopt;
        });
        EXPECT_EQ(goal, c.goal) << c.hitAt;
        EXPECT_EQ(samples, 21) << c.hitAt;
        EXPECT_EQ(LinesOf(Engine::Color::yellow).size(), 20u) << c.hitAt;
    }
}

TEST_F(WorldAgentFleeTest, AnAgentStandingOnTheThreatTriesItsOwnPositionFirst)
{
    std::vector<Vector3> candidates;
    const Vector3 goal = FindFleePosition({8, 0, 0}, {8, 0, 0}, 4.0f, [&](const Vector3& at) -> std::optional<Vector3> {
        candidates.push_back(at);
        return at;
    });
    EXPECT_EQ(candidates, (std::vector<Vector3>{{8, 0, 0}}));
    EXPECT_EQ(goal, Vector3(8, 0, 0));
}

} // namespace
