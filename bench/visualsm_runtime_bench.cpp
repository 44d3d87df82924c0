// Visual state machines at a hotel's scale: 100 scene objects, each with a SceneObjectRuntime
// in a state of 10 per-frame actions that read one bound float and write another, with two
// own transitions whose CompareFloat fails and one any-state transition on an unset trigger.
// Reported: the update of the 100 machines in one frame, the heap allocations per frame once
// running (operator new is counted), and one copy of the controller with its allocations.
// In a second form of the hotel, the two own transitions test the engine instead of a float:
// each asks a component-state condition (the cat's kinematic body, cached at entry, or its
// collider, looked up at every check), an input condition (a key or the "Cancel" button, by
// name) and a gesture condition (a tap or a swipe in the kit), in that order, so that all
// three are asked every frame and the gesture, never made, keeps the cat busy.
#include "allocation_counter.h"

#include "visualsm/conditions/component_state/collider_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_conditions.h"
#include "visualsm/conditions/gesture/swipe_gesture.h"
#include "visualsm/conditions/gesture/tap_gesture.h"
#include "visualsm/conditions/input/input_conditions.h"
#include "visualsm/core/parameter_conditions.h"
#include "visualsm/core/scene_object_runtime.h"
#include "visualsm/core/scene_object_state_machine.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/registration.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace VisualSmBench {

// Per frame: writes its input plus one into its output.
class StepFloat : public Qor::SceneObjectStateMachine::AbstractAction {
    RTTR_ENABLE(Qor::SceneObjectStateMachine::AbstractAction)
public:
    Qor::StateMachine::Parameters::FloatParameter from;
    Qor::StateMachine::Parameters::FloatParameter to;

    void OnStateUpdated() override { to.SetValue(from.Value() + 1.0f); }
};

} // namespace VisualSmBench

RTTR_REGISTRATION
{
    Engine::Reflection::Class<VisualSmBench::StepFloat>("VisualSmBench.StepFloat")
        .Field("from", &VisualSmBench::StepFloat::from)
        .Field("to", &VisualSmBench::StepFloat::to);
}

namespace {

namespace So = Qor::SceneObjectStateMachine;
namespace Sm = Qor::StateMachine;
using Sm::Parameters::ParameterType;

constexpr int kMachines = 100;
constexpr int kActions = 10;
constexpr float kFrame = 1.0f / 60.0f;

// What the two own transitions of "Busy" test.
enum class Conditions { CompareFloat, Engine };

Sm::Parameters::FloatParameter Bound(Sm::Parameters::SerializedParameter* parameter)
{
    Sm::Parameters::FloatParameter reference;
    reference.constant = false;
    reference.SetParameter(parameter);
    return reference;
}

// "Busy" (the default) with the actions, two transitions to "Rest" on "speed" > 100 (it never
// gets there) and an any-state transition to "Rest" on the trigger "poke", never set. With the
// engine conditions, the transitions wait on a gesture after a body and an input test that
// hold, and the controller has "Self" and the object parameter "body" for the cat's collider.
So::SceneObjectController* BuildController(Conditions conditions = Conditions::CompareFloat)
{
    Engine::ScopedPlayMode editing(false, true);
    auto* controller = Engine::DataAsset::Create<So::SceneObjectController>();
    controller->SetName("BenchCat");
    auto* root = Engine::DataAsset::Create<So::StateMachine>();
    root->SetName("Root");
    controller->SetStateMachine(root);
    const auto parameter = [controller](const std::string& name, ParameterType type) {
        auto* p = Engine::DataAsset::Create<Sm::Parameters::SerializedParameter>();
        p->SetParameterName(name);
        p->SetType(type);
        p->controller = controller;
        controller->parameterList.emplace_back(p);
        return p;
    };
    Sm::Parameters::SerializedParameter* speed = parameter("speed", ParameterType::Float);
    Sm::Parameters::SerializedParameter* pace = parameter("pace", ParameterType::Float);
    Sm::Parameters::SerializedParameter* poke = parameter("poke", ParameterType::Trigger);
    Sm::Parameters::SerializedParameter* self = nullptr;
    Sm::Parameters::SerializedParameter* body = nullptr;
    if (conditions == Conditions::Engine) {
        self = parameter(So::SceneObjectRuntime::kSelfParameter, ParameterType::SceneObject);
        body = parameter("body", ParameterType::Object);
    }

    const auto state = [root](const std::string& name) {
        auto* s = Engine::DataAsset::Create<So::State>();
        s->SetName(name);
        s->parent = root;
        root->nodes.emplace_back(s);
        return s;
    };
    So::State* busy = state("Busy");
    So::State* rest = state("Rest");
    root->defaultNode = busy;
    for (int i = 0; i < kActions; ++i) {
        auto* action = Engine::DataAsset::Create<VisualSmBench::StepFloat>();
        action->SetName("step" + std::to_string(i));
        action->parent = busy;
        action->from = Bound(i % 2 ? pace : speed);
        action->to = Bound(i % 2 ? speed : pace);
        busy->actions.emplace_back(action);
    }
    for (int i = 0; i < 2; ++i) {
        auto* transition = Engine::DataAsset::Create<So::Transition>();
        transition->SetName("rest" + std::to_string(i));
        transition->source = busy;
        transition->destination = rest;
        const auto add = [transition](auto* condition, const std::string& name) {
            condition->SetName(name);
            condition->parent = transition;
            transition->conditions.emplace_back(condition);
            return condition;
        };
        if (conditions == Conditions::CompareFloat) {
            auto* compare = add(Engine::DataAsset::Create<Sm::Conditions::Parameter::CompareFloat>(), "fast");
            compare->parameterA = Bound(speed);
            compare->parameterB.value = 1e30f;
            compare->comparer = Sm::Comparer::Greater;
        } else if (i == 0) {
            namespace Ci = Sm::Conditions::Input;
            auto* kinematic = add(Engine::DataAsset::Create<Sm::Conditions::Rigidbody::IsKinematic>(), "kinematic");
            kinematic->sceneObject.constant = false;
            kinematic->sceneObject.SetParameter(self);
            auto* escape = add(Engine::DataAsset::Create<Ci::IsKeyHeldDown>(), "no escape");
            escape->keyName.value = "escape";
            escape->isDown = false;
            add(Engine::DataAsset::Create<Sm::Conditions::Gesture::TapGesture>(), "tapped");
        } else {
            namespace Ci = Sm::Conditions::Input;
            auto* solid = add(Engine::DataAsset::Create<Sm::Conditions::Collider::IsTrigger>(), "solid");
            solid->collider.constant = false;
            solid->collider.SetParameter(body);
            solid->isTrigger = false;
            auto* cancel = add(Engine::DataAsset::Create<Ci::IsButtonHeldDown>(), "no cancel");
            cancel->buttonName.value = "Cancel";
            cancel->isDown = false;
            add(Engine::DataAsset::Create<Sm::Conditions::Gesture::SwipeGesture>(), "swiped")->swipeDirection =
                Engine::Gestures::SwipeDirection::Horizontal;
        }
        busy->transitions.emplace_back(transition);
    }
    auto* any = Engine::DataAsset::Create<So::Transition>();
    any->SetName("poked");
    any->sourceGraph = root;
    any->destination = rest;
    auto* trigger = Engine::DataAsset::Create<Sm::Conditions::Parameter::TriggerCondition>();
    trigger->SetName("poke");
    trigger->parent = any;
    trigger->parameter.constant = false;
    trigger->parameter.SetParameter(poke);
    any->conditions.emplace_back(trigger);
    root->anyStateTransitions.emplace_back(any);
    return controller;
}

// The 100 components, awake, started and past their first frames. For the engine conditions
// each cat has a kinematic body and a solid box, named to its runtime as "body".
struct Hotel {
    explicit Hotel(Conditions conditions = Conditions::CompareFloat)
    {
        controller = BuildController(conditions);
        for (int i = 0; i < kMachines; ++i) {
            Engine::SceneObject* cat = Engine::SceneObject::Create("Cat" + std::to_string(i));
            cat->SetActive(false);
            auto* component = cat->AddComponent<So::SceneObjectRuntime>();
            component->controller = controller;
            if (conditions == Conditions::Engine) {
                cat->AddComponent<Engine::Rigidbody>()->isKinematic = true;
                Sm::Parameters::ParameterOverride body(*controller->GetParameter("body"));
                body.enabled = true;
                body.objectReferenceValue = cat->AddComponent<Engine::BoxCollider>();
                component->parameterOverrides.push_back(body);
            }
            cat->SetActive(true);
            components.push_back(component);
        }
        for (int frame = 0; frame < 10; ++frame)
            runtime.Step(kFrame);
    }

    // Every machine still in "Busy", its actions having written, and nothing failed.
    bool Healthy()
    {
        for (So::SceneObjectRuntime* component : components) {
            Sm::StateMachineRuntime* machine = component->Runtime();
            if (!machine || !machine->IsRunning() || !machine->State() || machine->State()->name() != "Busy")
                return false;
        }
        return components[0]->Runtime()->Controller()->GetParameter("speed")->Get<Sm::Parameters::Slot::Float>() > 0.0f &&
               log.Count(Engine::LogType::Exception) == 0 && log.Count(Engine::LogType::Error) == 0 &&
               log.Count(Engine::LogType::Warning) == 0;
    }

    // With the engine conditions: the body and input tests hold, so one tap sends every
    // machine to "Rest" (the frames measured asked all three conditions).
    bool RestsOnATap()
    {
        Engine::Touch finger;
        finger.position = {100.0f, 100.0f};
        for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            finger.phase = phase;
            Engine::InputFrame frame;
            frame.touches = {finger};
            Engine::Input::Enqueue(std::move(frame));
            runtime.Step(kFrame);
        }
        for (So::SceneObjectRuntime* component : components) {
            const Sm::StateMachineRuntime* machine = component->Runtime();
            if (!machine || !machine->State() || machine->State()->name() != "Rest")
                return false;
        }
        return true;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeOptions{false, false}};
    So::SceneObjectController* controller = nullptr;
    std::vector<So::SceneObjectRuntime*> components;
};

// The 100 machines' update of one frame, called as the frame's update phase calls it, with
// the heap allocations per frame counted; false (the run marked failed) when a machine left
// its state.
bool RunFrames(benchmark::State& state, Hotel& hotel)
{
    const long long before = Bench::Allocations();
    for (auto _ : state)
        for (So::SceneObjectRuntime* component : hotel.components)
            component->Update();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations()));
    if (hotel.Healthy())
        return true;
    state.SkipWithError("a machine left its state, failed or did nothing");
    return false;
}

void BM_HundredMachineUpdate(benchmark::State& state)
{
    Hotel hotel;
    RunFrames(state, hotel);
}
BENCHMARK(BM_HundredMachineUpdate)->Unit(benchmark::kMicrosecond);

// The same frame with the transitions on the engine's facts: per machine and frame two
// bodies, two names and two gestures are asked.
void BM_HundredMachineUpdateWithEngineConditions(benchmark::State& state)
{
    Hotel hotel(Conditions::Engine);
    if (RunFrames(state, hotel) && !hotel.RestsOnATap())
        state.SkipWithError("a machine did not wait on the gesture alone");
}
BENCHMARK(BM_HundredMachineUpdateWithEngineConditions)->Unit(benchmark::kMicrosecond);

// One running copy of the controller, as a component makes it when it wakes.
void BM_CloneController(benchmark::State& state)
{
    Engine::Runtime runtime{Engine::RuntimeOptions{false, false}};
    So::SceneObjectController* controller = BuildController();
    long long copying = 0;
    for (auto _ : state) {
        const long long before = Bench::Allocations();
        Engine::Object* copy = controller->Instantiate(Engine::HideAndDontSave);
        benchmark::DoNotOptimize(copy);
        copying += Bench::Allocations() - before;
        state.PauseTiming();
        Engine::Object::Destroy(copy);
        runtime.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["allocs/copy"] =
        benchmark::Counter(static_cast<double>(copying) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CloneController)->Unit(benchmark::kMicrosecond);

} // namespace
