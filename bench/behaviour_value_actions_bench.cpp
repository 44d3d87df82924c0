// Behaviour graphs at a cat hotel's scale: six runners, each in a state of twenty per-frame
// value actions (lerps, per-second values, every-frame setters and sums, an animated value)
// that read and write float parameters of their machine and of the global collection, with
// two transitions whose conditions fail. Reported: the six steps of one frame, the whole
// frame around them, the heap allocations per frame once running (operator new is counted),
// and one copy of the graph.
#include "allocation_counter.h"

#include "behaviour/actions/float_math_actions.h"
#include "behaviour/actions/parameter_actions.h"
#include "behaviour/actions/random_actions.h"
#include "behaviour/any_state.h"
#include "behaviour/float_parameter.h"
#include "behaviour/global_parameter_collection.h"
#include "behaviour/state_condition.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/state_transition.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace BehaviourBench {

// A transition test that never holds.
class NeverHolds : public StateMachine::Condition::StateCondition {
    RTTR_ENABLE(StateMachine::Condition::StateCondition)
public:
    bool Validate() override { return false; }
};

} // namespace BehaviourBench

RTTR_REGISTRATION
{
    Engine::Reflection::Class<BehaviourBench::NeverHolds>("BehaviourBench.NeverHolds");
}

namespace {

using namespace StateMachine;
using namespace StateMachine::Action;

constexpr int kRunners = 6;
constexpr float kFrame = 1.0f / 60.0f;

// A content folder of its own holding the global collection: "Wind" and "Tide".
class BenchContent {
public:
    BenchContent()
        : root_(std::filesystem::temp_directory_path() / ("mewsly-behaviour-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root_ / "resources");
        Write("GlobalParameterCollection",
              R"({"type": "StateMachine.GlobalParameterCollection", "fields": {"parameters": [{"asset": "BenchWind"}, {"asset": "BenchTide"}]}})");
        Write("BenchWind", R"({"type": "StateMachine.FloatParameter", "fields": {"parameterName": "Wind", "value": 0.5}})");
        Write("BenchTide", R"({"type": "StateMachine.FloatParameter", "fields": {"parameterName": "Tide", "value": 2}})");
        Engine::Content::SetRoot(root_);
    }
    ~BenchContent()
    {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

private:
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(root_ / "resources" / (name + ".json")) << text;
    }
    std::filesystem::path root_;
};

template <class P>
P* Constant(float value)
{
    auto* parameter = Engine::DataAsset::Create<P>();
    parameter->value = value;
    return parameter;
}
FloatParameter* Ref(const std::string& name)
{
    auto* parameter = Engine::DataAsset::Create<FloatParameter>();
    parameter->isConstant = false;
    parameter->reference = name;
    return parameter;
}
template <class A>
A* Append(State* state, const std::string& name)
{
    auto* action = Engine::DataAsset::Create<A>();
    action->SetName(name);
    state->actions.emplace_back(action);
    return action;
}

// The graph: machine floats "Energy", "Fun", "Hunger", "Pace", "Mood", "Level", "Sum" and
// "Glow"; an AnyState; "Busy" (default) with the twenty actions and two transitions to
// "Rest" whose conditions fail.
StateMachine::StateMachine* BuildGraph()
{
    auto* graph = Engine::DataAsset::Create<StateMachine::StateMachine>();
    graph->SetName("CatBusy");
    for (const char* name : {"Energy", "Fun", "Hunger", "Pace", "Mood", "Level", "Sum", "Glow"}) {
        auto* parameter = Engine::DataAsset::Create<FloatParameter>();
        parameter->SetName(name);
        parameter->parameterName = name;
        parameter->value = 1.0f;
        graph->parameters.emplace_back(parameter);
    }
    auto addState = [graph](auto* state, const char* name, bool isDefault) {
        state->SetName(name);
        state->id = name;
        state->isDefaultState = isDefault;
        graph->states.emplace_back(state);
        return state;
    };
    addState(Engine::DataAsset::Create<AnyState>(), "Any", false);
    State* busy = addState(Engine::DataAsset::Create<State>(), "Busy", true);
    State* rest = addState(Engine::DataAsset::Create<State>(), "Rest", false);

    const char* machine[] = {"Energy", "Fun", "Hunger", "Pace", "Mood"};
    for (int i = 0; i < 5; ++i) { // 5 lerps towards a global value
        auto* lerp = Append<Math::Lerp>(busy, "lerp");
        lerp->from = Ref(machine[i]);
        lerp->to = Ref(i % 2 ? "Wind" : "Tide");
        lerp->speed = Constant<FloatParameter>(2.0f);
        lerp->store = Ref(machine[i]);
    }
    for (int i = 0; i < 4; ++i) { // 4 per-second values
        auto* perSecond = Append<PerSecond>(busy, "perSecond");
        perSecond->value = Ref(machine[i]);
        perSecond->store = Ref(i % 2 ? "Glow" : "Level");
    }
    for (int i = 0; i < 5; ++i) { // 5 every-frame setters, from global to machine and back
        auto* set = Append<SetFloat>(busy, "set");
        set->everyFrame = true;
        set->value = Ref(i == 4 ? "Level" : (i % 2 ? "Wind" : "Tide"));
        set->parameter = Ref(i == 4 ? "Wind" : machine[i]);
    }
    for (int i = 0; i < 3; ++i) { // 3 every-frame sums
        auto* sum = Append<Math::Sum>(busy, "sum");
        sum->everyFrame = true;
        sum->first = Ref(machine[i]);
        sum->second = Ref("Tide");
        sum->store = Ref("Sum");
    }
    auto* clamp = Append<Math::Clamp>(busy, "clamp"); // 1 every-frame clamp
    clamp->everyFrame = true;
    clamp->value = Ref("Sum");
    clamp->min = Constant<FloatParameter>(0.0f);
    clamp->max = Constant<FloatParameter>(3.0f);
    clamp->store = Ref("Mood");
    auto* animate = Append<AnimateFloat>(busy, "animate"); // 1 animated value, far from its end
    animate->curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1e6f, 1.0f);
    animate->realTime = Constant<BoolParameter>(0.0f);
    animate->store = Ref("Glow");

    for (int i = 0; i < 2; ++i) {
        auto* transition = Engine::DataAsset::Create<StateTransition>();
        transition->fromState = busy;
        transition->toState = rest;
        transition->conditions.emplace_back(Engine::DataAsset::Create<BehaviourBench::NeverHolds>());
        busy->transitions.emplace_back(transition);
    }
    return graph;
}

// The six runners, woken and past their first step.
struct Hotel {
    Hotel()
    {
        graph = BuildGraph();
        for (int i = 0; i < kRunners; ++i) {
            Engine::SceneObject* cat = Engine::SceneObject::Create("Cat" + std::to_string(i));
            cat->SetActive(false);
            auto* runner = cat->AddComponent<StateMachineBehaviour>();
            runner->stateMachine = graph;
            cat->SetActive(true);
            runners.push_back(runner);
        }
        for (int frame = 0; frame < 10; ++frame)
            runtime.Step(kFrame);
    }

    BenchContent content;
    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeOptions{false, false}};
    StateMachine::StateMachine* graph = nullptr;
    std::vector<StateMachineBehaviour*> runners;
};

void ReportAllocations(benchmark::State& state, long long before)
{
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::Allocations() - before) /
        static_cast<double>(state.iterations()));
}

// The six runners' steps of one frame, called as the frame's update phase calls them.
void BM_SixRunnerSteps(benchmark::State& state)
{
    Hotel hotel;
    const long long before = Bench::Allocations();
    for (auto _ : state)
        for (StateMachineBehaviour* runner : hotel.runners)
            runner->Update();
    ReportAllocations(state, before);
    auto* glow = static_cast<FloatParameter*>(hotel.runners[0]->executingStateMachine->GetPrameter("Glow"));
    auto* wind = dynamic_cast<FloatParameter*>(GlobalParameterCollection::GetParameter("Wind"));
    if (hotel.runners[0]->currentState->name() != "Busy" || hotel.log.Count(Engine::LogType::Exception) > 0 ||
        glow->Value() == 1.0f || !wind || wind->Value() == 0.5f)
        state.SkipWithError("the runners left their state, failed or did nothing");
}
BENCHMARK(BM_SixRunnerSteps)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the six runners in it.
void BM_SixRunnerFrame(benchmark::State& state)
{
    Hotel hotel;
    const long long before = Bench::Allocations();
    for (auto _ : state)
        hotel.runtime.Step(kFrame);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SixRunnerFrame)->Unit(benchmark::kMicrosecond);

// One executing copy of the graph, as a runner makes it when it wakes or swaps graphs.
void BM_CopyGraph(benchmark::State& state)
{
    Engine::Runtime runtime{Engine::RuntimeOptions{false, false}};
    StateMachine::StateMachine* graph = BuildGraph();
    long long copying = 0;
    for (auto _ : state) {
        const long long before = Bench::Allocations();
        auto* copy = Engine::DataAsset::Create<StateMachine::StateMachine>();
        StateMachine::StateMachine::Copy(graph, copy);
        benchmark::DoNotOptimize(copy);
        copying += Bench::Allocations() - before;
        state.PauseTiming();
        copy->DeleteStates();
        copy->DeleteParameters();
        Engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["allocs/copy"] =
        benchmark::Counter(static_cast<double>(copying) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CopyGraph)->Unit(benchmark::kMicrosecond);

} // namespace
