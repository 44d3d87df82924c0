#include "graph_fixture.h"

#include "behaviour/float_parameter.h"
#include "behaviour/string_parameter.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>
#include <rttr/variant.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped sample graph, run headless as a cat runs it: loaded by name, stepped at a fixed
// delta with the shared random source seeded, its "Energy" written from outside.
class DozingCatTest : public BehaviourTests::GraphTest {
protected:
    static constexpr float kDelta = 0.1f;
    static constexpr int kFrames = 24;
    static constexpr int kRestedFrame = 16; // the frame before which the cat's code writes "Energy"

    struct Outcome {
        std::vector<std::string> trace; // "<frame> <state>" at each change, "<frame> !<event>" per event
        std::vector<float> values;      // Drowsiness, Purr, Whim and Looks after every frame
    };

    float Value(StateMachine::StateMachineBehaviour* runner, const char* name)
    {
        return static_cast<StateMachine::FloatParameter*>(runner->executingStateMachine->GetPrameter(name))->Value();
    }

    Outcome RunOnce()
    {
        Engine::Random::InitState(7);
        auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("DozingCat");
        EXPECT_NE(graph, nullptr);
        Outcome run;
        if (!graph)
            return run;
        StateMachine::StateMachineBehaviour* runner = Run(graph);
        int frame = 0;
        runner->AddReceiveEventListener([&](const std::string& name, const rttr::variant&) {
            auto* spot = static_cast<StateMachine::StringParameter*>(runner->executingStateMachine->GetPrameter("Spot"));
            run.trace.push_back(std::to_string(frame) + " !" + name + " " + spot->Value());
        });
        std::string state;
        for (frame = 1; frame <= kFrames; ++frame) {
            if (frame == kRestedFrame)
                runner->executingStateMachine->SetParameter("Energy", rttr::variant(0.9f));
            Step(kDelta);
            const std::string now = runner->currentState ? runner->currentState->name() : "none";
            if (now != state)
                run.trace.push_back(std::to_string(frame) + " " + now);
            state = now;
            for (const char* name : {"Drowsiness", "Purr", "Whim", "Looks"})
                run.values.push_back(Value(runner, name));
        }
        return run;
    }

    void Restart()
    {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        GraphTest::SetUp();
    }
};

TEST_F(DozingCatTest, TheCatDozesLooksRoundItsSpotsNapsAndWakesOnceRestedAndTwoRunsAgree)
{
    const Outcome first = RunOnce();
    for (const auto& m : log_.Messages())
        ADD_FAILURE() << m.message;

    // Dozing ends by its exit time (0.45 s after the entry at 0.1 s); each spot the iterator
    // reaches re-enters the state, which resumes the loop; its end leads to the nap, which
    // lasts until "Energy" is high enough.
    const std::vector<std::string> expected = {
        "1 Doze",
        "6 Explore",
        "7 !SpotReached cushion",
        "8 !SpotReached bowl",
        "9 !SpotReached window",
        "10 !Explored window",
        "10 Nap",
        "16 Awake",
    };
    EXPECT_EQ(first.trace, expected);
    ASSERT_EQ(first.values.size(), 4u * kFrames);
    const auto at = [&](int frame, int value) { return first.values[4 * (frame - 1) + value]; };
    EXPECT_EQ(at(1, 0), 0.0f) << "the curve starts at 0";
    EXPECT_EQ(at(5, 0), 1.0f) << "and ends at 1";
    EXPECT_GT(at(5, 1), at(2, 1)) << "the purr follows the drowsiness";
    EXPECT_LT(at(5, 1), 1.0f);
    EXPECT_EQ(at(16, 0), 0.0f) << "awake";
    EXPECT_GT(at(1, 2), 0.0f) << "a whim drawn from the seeded source";
    EXPECT_EQ(at(24, 2), at(1, 2)) << "drawn once, at the entry";
    EXPECT_EQ(at(10, 3), 4.0f) << "one entry of Explore, then one more for each spot reached";

    Restart();
    const Outcome second = RunOnce();
    EXPECT_EQ(second.trace, first.trace);
    EXPECT_EQ(second.values, first.values) << "the same seed and delta give the same values, bit for bit";
}

} // namespace
