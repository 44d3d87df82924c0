#include "graph_fixture.h"
#include "nav_agent_fixture.h"

#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/object_parameter.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/content.h"
#include "engine/core/random.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

// The shipped cat routine, run headless on a cat of the hotel world walking the navigation
// fixture's floor by root motion: it picks an idle action, strolls to its spot, flees from a
// threat and stops to sit. Stepped at a fixed delta with the shared random source seeded.
class CatRoutineTest : public BehaviourTests::OnNavMesh<BehaviourTests::GraphTest> {
protected:
    static constexpr float kDelta = 0.05f;
    static constexpr int kFrames = 380;
    inline static const Vector3 kSpot{4, 0, 5};
    inline static const Vector3 kThreat{5, 0, 3};

    void SetUp() override
    {
        OnNavMesh::SetUp();
        // The mesh is in place; the graph and the cat's animator are shipped content.
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }

    struct Frame {
        std::string state;
        Vector3 position;
        Mewsly::CatActionType action;
        Mewsly::CatActionType picked;
        float forward;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    // A fresh runtime, so that the second run starts at the same clock as the first.
    void Restart()
    {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        SetUp();
    }

    std::vector<Frame> RunOnce()
    {
        Engine::Random::InitState(11);
        std::vector<Frame> frames;
        auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("CatRoutine");
        auto* controller = Engine::Resources::Load<Engine::AnimatorController>("CatAnimator");
        EXPECT_NE(graph, nullptr);
        EXPECT_NE(controller, nullptr);
        if (!graph || !controller)
            return frames;

        Engine::SceneObject* threat = Engine::SceneObject::Create("Dog");
        threat->transform()->SetPosition(kThreat);
        Engine::SceneObject* object = Engine::SceneObject::Create("Guest");
        object->SetActive(false);
        // A strolling cat: slow enough for the walk animation's turn rate to bring it home.
        auto* navigation = object->AddComponent<Engine::NavMeshAgent>();
        navigation->speed = 1.2f;
        navigation->stoppingDistance = 0.5f;
        object->AddComponent<Engine::Animator>()->SetController(controller);
        object->AddComponent<Mewsly::CatAnimation>();
        auto* cat = object->AddComponent<Mewsly::CatAgent>();
        auto* runner = object->AddComponent<StateMachine::StateMachineBehaviour>();
        runner->stateMachine = graph;
        object->SetActive(true);
        auto* copy = runner->executingStateMachine.Get();
        if (!copy) {
            ADD_FAILURE() << "the runner made no copy";
            return frames;
        }
        static_cast<StateMachine::ObjectParameter*>(copy->GetPrameter("Threat"))->SetValue(threat);
        auto* picked = static_cast<StateMachine::CatActionTypeParameter*>(copy->GetPrameter("Action"));

        for (int frame = 0; frame < kFrames; ++frame) {
            Step(kDelta);
            frames.push_back({runner->currentState ? runner->currentState->name() : "none", cat->Position(),
                              cat->CurrentAction(), picked->Value(), cat->CurrentSpeed()});
        }
        Engine::Object::Destroy(object);
        Engine::Object::Destroy(threat);
        Step(kDelta);
        return frames;
    }

    static const Frame& LastIn(const std::vector<Frame>& frames, const std::string& state)
    {
        const Frame* last = &frames.front();
        for (const Frame& frame : frames)
            if (frame.state == state)
                last = &frame;
        return *last;
    }
};

TEST_F(CatRoutineTest, TheCatIdlesStrollsToItsSpotFleesAndSitsAndTwoRunsAgree)
{
    const std::vector<Frame> first = RunOnce();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kFrames));
    for (const auto& m : log_.Messages())
        ADD_FAILURE() << m.message;

    // Idle: the picked action is the one the cat shows, and the cat stays put.
    const Frame& idle = LastIn(first, "Idle");
    EXPECT_EQ(idle.state, "Idle");
    EXPECT_EQ(idle.action, idle.picked);
    EXPECT_LT(Flat(idle.position, first.front().position), 0.01f);

    // Stroll: the shown action is switched off and the cat walks to its spot.
    const Frame& stroll = LastIn(first, "Stroll");
    EXPECT_EQ(stroll.state, "Stroll");
    EXPECT_EQ(stroll.action, Mewsly::CatActionType::None);
    EXPECT_LT(Flat(stroll.position, kSpot), 0.8f);

    // Flee: the cat runs from the threat by about the flee distance, then rests sitting.
    const Frame& fled = LastIn(first, "Flee");
    EXPECT_EQ(fled.state, "Flee");
    EXPECT_GT(Flat(fled.position, kThreat), Flat(stroll.position, kThreat) + 2.5f);
    const Frame& rest = first.back();
    EXPECT_EQ(rest.state, "Rest");
    EXPECT_EQ(rest.action, Mewsly::CatActionType::Sit);
    EXPECT_EQ(rest.forward, 0.0f);
    EXPECT_LT(Flat(rest.position, first[first.size() - 20].position), 1e-4f) << "a stopped cat stays where it is";

    Restart();
    const std::vector<Frame> second = RunOnce();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_TRUE(second[i] == first[i]) << "the runs part at frame " << i << ": " << first[i].state << " vs "
                                           << second[i].state;
}

} // namespace
