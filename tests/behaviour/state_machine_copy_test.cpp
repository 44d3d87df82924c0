/*
 * Checks what copying a graph gives: separate states, transitions, actions, conditions and
 * parameters, with links that stay inside the copy. Most tests build a source, copy it and then
 * look at both sides, because copying also removes missing entries from the source. Copy already
 * binds parameters to the new machine, while nodes are bound by a later call to Initialize. A few
 * tests at the end call a state or a new node directly, without a copy.
 */
#include "graph_fixture.h"

#include "behaviour/int_parameter.h"
#include "behaviour/parameter_fields.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using StateMachine::State;

class StateMachineCopyTest : public GraphTest {
protected:
    StateMachine::StateMachine* Copy(StateMachine::StateMachine* from, Engine::SceneObject* owner = nullptr)
    {
        auto* to = Engine::DataAsset::Create<StateMachine::StateMachine>();
        // The owner is in place before Copy runs, so that a parameter with the reference "Owner"
        // can be bound to it. Initialize is left to the tests that need it.
        to->owner = owner;
        StateMachine::StateMachine::Copy(from, to);
        return to;
    }
};

TEST_F(StateMachineCopyTest, MissingEntriesAreDroppedFromTheSourceAndLinksFollowTheCopiedStates)
{
    auto* graph = Graph();
    State* a = AddState(graph, "A", true);
    graph->states.emplace_back(nullptr);
    State* gone = AddState(graph, "Gone");
    State* b = AddState(graph, "B");
    // The list now has two kinds of missing entry: a handle that was null from the start and one
    // whose state has been destroyed.
    Engine::Object::DestroyImmediate(gone);
    AddTransition(a, b);
    AddTransition(b, a);
    AddAction(a, "act");
    a->actions.emplace_back(nullptr);
    auto* transition = AddTransition(a, a);
    transition->conditions.emplace_back(nullptr);
    AddCondition(transition, "cond", true);

    auto* copy = Copy(graph);
    ASSERT_EQ(copy->states.size(), 2u);
    // Four entries went in and two are left, in the source as well. A and B keep their order and
    // move up to indexes 0 and 1.
    ASSERT_EQ(graph->states.size(), 2u);
    EXPECT_EQ(graph->states[0].Get(), a);
    EXPECT_EQ(graph->states[1].Get(), b);
    EXPECT_EQ(a->actions.size(), 1u);
    EXPECT_EQ(a->transitions[1]->conditions.size(), 1u);

    State* copyA = copy->states[0].Get();
    State* copyB = copy->states[1].Get();
    EXPECT_NE(copyA, a);
    EXPECT_EQ(copyA->name(), "A");
    EXPECT_EQ(copyA->actions.size(), 1u);
    EXPECT_NE(copyA->actions[0].Get(), a->actions[0].Get());
    ASSERT_EQ(copyA->transitions.size(), 2u);
    EXPECT_EQ(copyA->transitions[0]->fromState.Get(), copyA);
    EXPECT_EQ(copyA->transitions[0]->toState.Get(), copyB);
    // The self transition of A must lead to the copied A, not back to the source.
    EXPECT_EQ(copyA->transitions[1]->toState.Get(), copyA);
    EXPECT_EQ(copyA->transitions[1]->conditions.size(), 1u);
    EXPECT_EQ(copyB->transitions[0]->toState.Get(), copyA);
    // The source keeps its own links.
    EXPECT_EQ(a->transitions[0]->toState.Get(), b);
}

TEST_F(StateMachineCopyTest, CloneSuffixesLeaveNodesButStayOnParameters)
{
    auto* graph = Graph();
    // The suffix is removed wherever it stands and however often: this name becomes "AB", and
    // "(Clone)Check" becomes "Check".
    State* state = AddState(graph, "A(Clone)B(Clone)", true);
    AddAction(state, "act")->SetName("Walk(Clone)");
    auto* transition = AddTransition(state, state);
    transition->SetName("Loop(Clone)");
    AddCondition(transition, "cond", true)->SetName("(Clone)Check");
    AddParameter<StateMachine::FloatParameter>(graph, "Energy")->SetName("Energy");

    auto* copy = Copy(graph);
    State* copied = copy->states[0].Get();
    EXPECT_EQ(copied->name(), "AB");
    EXPECT_EQ(copied->actions[0]->name(), "Walk");
    EXPECT_EQ(copied->transitions[0]->name(), "Loop");
    EXPECT_EQ(copied->transitions[0]->conditions[0]->name(), "Check");
    // A copied parameter keeps the suffix in its object name, while parameterName stays "Energy"
    // without it.
    EXPECT_EQ(copy->parameters[0]->name(), "Energy(Clone)");
    EXPECT_EQ(copy->parameters[0]->parameterName, "Energy");
    EXPECT_EQ(copy->parameters[0]->stateMachine.Get(), copy);
}

TEST_F(StateMachineCopyTest, TwoCopiesOfOneAssetShareNothing)
{
    auto* graph = Graph();
    State* state = AddState(graph, "A", true);
    auto* energy = AddParameter<StateMachine::FloatParameter>(graph, "Energy");
    energy->value = 0.5f;
    auto* action = AddAction(state, "act");
    // This parameter belongs to a field of the action, unlike "Energy", which belongs to the
    // graph. The test changes one of each kind in the first copy and expects the second copy and
    // the source to keep their values.
    action->amount = Engine::DataAsset::Create<StateMachine::FloatParameter>();
    action->amount->value = 1.0f;

    auto* first = Copy(graph);
    auto* second = Copy(graph);
    first->SetParameter("Energy", 0.25f);
    auto* firstAction = dynamic_cast<RecordingAction*>(first->states[0]->actions[0].Get());
    auto* secondAction = dynamic_cast<RecordingAction*>(second->states[0]->actions[0].Get());
    firstAction->amount->SetValue(9.0f);

    EXPECT_FLOAT_EQ(static_cast<StateMachine::FloatParameter*>(first->GetPrameter("Energy"))->Value(), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<StateMachine::FloatParameter*>(second->GetPrameter("Energy"))->Value(), 0.5f);
    EXPECT_FLOAT_EQ(energy->value, 0.5f);
    EXPECT_NE(firstAction->amount.Get(), secondAction->amount.Get());
    EXPECT_NE(firstAction->amount.Get(), action->amount.Get());
    EXPECT_FLOAT_EQ(secondAction->amount->value, 1.0f);
    EXPECT_FLOAT_EQ(action->amount->value, 1.0f);
    // Copy alone binds the parameter to its machine; Initialize has not been called here.
    EXPECT_EQ(firstAction->amount->stateMachine.Get(), first);
}

TEST_F(StateMachineCopyTest, OwnerNoneAndEmptyParameterFields)
{
    // objectKind chooses the field that gets the reference: target when true, amount when false.
    // The other field stays empty in the source.
    struct Case {
        const char* reference;
        bool objectKind;
        bool expectOwner;
        bool expectNone;
    };
    const Case cases[] = {
        {"Owner", true, true, false},
        {"None", true, false, true},
        {"Owner", false, false, false}, // "Owner" binds object parameters only
        {"None", false, false, true},
        {"owner", true, false, false},  // exact text only
    };
    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + (c.objectKind ? " on an object" : " on a float"));
        auto* graph = Graph();
        auto* action = AddAction(AddState(graph, "A", true), "act");
        if (c.objectKind) {
            action->target = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
            action->target->reference = c.reference;
        } else {
            action->amount = Engine::DataAsset::Create<StateMachine::FloatParameter>();
            action->amount->reference = c.reference;
        }
        auto* copy = Copy(graph, cat);
        auto* copied = dynamic_cast<RecordingAction*>(copy->states[0]->actions[0].Get());
        ASSERT_TRUE(copied->target);
        ASSERT_TRUE(copied->amount);
        // The cast gives both branches of the conditional the common base pointer type; without it
        // the two parameter kinds would not match.
        StateMachine::NamedParameter* filled = c.objectKind ? static_cast<StateMachine::NamedParameter*>(copied->target.Get())
                                                            : copied->amount.Get();
        // In the float cases target is a default parameter, so it must not give the owner.
        EXPECT_EQ(copied->target->Value() == cat, c.expectOwner);
        EXPECT_EQ(filled->isNone, c.expectNone);
        // The field left empty in the source now holds a default parameter of its kind.
        StateMachine::NamedParameter* other = c.objectKind ? static_cast<StateMachine::NamedParameter*>(copied->amount.Get())
                                                           : copied->target.Get();
        EXPECT_TRUE(other->isConstant);
        EXPECT_EQ(other->stateMachine.Get(), copy);
    }
}

TEST_F(StateMachineCopyTest, OnlyPublicFieldsOfAProperParameterKindAreParameterFields)
{
    const auto& fields = StateMachine::ParameterFieldsOf(rttr::type::get<RecordingAction>());
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.emplace_back(field.get_name().to_string());
    EXPECT_EQ(names, (std::vector<std::string>{"amount", "target"}));
    // Equal addresses mean that the second call returns the same list and does not build another.
    EXPECT_EQ(&fields, &StateMachine::ParameterFieldsOf(rttr::type::get<RecordingAction>()));

    auto* graph = Graph();
    auto* action = AddAction(AddState(graph, "A", true), "act");
    auto* shared = Engine::DataAsset::Create<StateMachine::FloatParameter>();
    action->untyped = shared;
    auto* copy = Copy(graph);
    auto* copied = dynamic_cast<RecordingAction*>(copy->states[0]->actions[0].Get());
    EXPECT_EQ(copied->untyped.Get(), shared); // copied as a reference, not cloned
}

TEST_F(StateMachineCopyTest, ADuplicatedIdLinksToTheFirstAndAnUnknownOrMissingStateToNothing)
{
    auto* graph = Graph();
    State* a = AddState(graph, "A", true);
    State* first = AddState(graph, "First");
    State* second = AddState(graph, "Second");
    // Links are found by id and not by pointer. The transition below points to Second, but the
    // first state with the id "twin" is First, so the copy leads to index 1.
    first->id = second->id = "twin";
    AddTransition(a, second);
    // Never added to the graph, so its id matches no copied state and the link ends up empty.
    auto* stranger = Engine::DataAsset::Create<State>();
    stranger->id = "elsewhere";
    AddTransition(a, stranger);
    AddTransition(a, nullptr);

    auto* copy = Copy(graph);
    State* copyA = copy->states[0].Get();
    EXPECT_EQ(copyA->transitions[0]->toState.Get(), copy->states[1].Get());
    EXPECT_EQ(copyA->transitions[1]->toState.Get(), nullptr);
    EXPECT_EQ(copyA->transitions[2]->toState.Get(), nullptr);
    // A transition without a target is still copied and still knows the state it starts from.
    EXPECT_EQ(copyA->transitions[2]->fromState.Get(), copyA);
}

TEST_F(StateMachineCopyTest, InitializeBindsNodesAndParametersAndTheCopyOwnsWhatWasClonedForIt)
{
    auto* graph = Graph();
    auto* action = AddAction(AddState(graph, "A", true), "act");
    action->amount = Engine::DataAsset::Create<StateMachine::FloatParameter>();
    // The self transition serves only to carry a condition, so that a node below a transition is
    // checked too.
    auto* condition = AddCondition(AddTransition(graph->states[0].Get(), graph->states[0].Get()), "c", true);
    condition->flag = Engine::DataAsset::Create<StateMachine::BoolParameter>();

    auto* copy = Copy(graph);
    auto* copiedAction = dynamic_cast<RecordingAction*>(copy->states[0]->actions[0].Get());
    auto* copiedCondition = dynamic_cast<RecordingCondition*>(copy->states[0]->transitions[0]->conditions[0].Get());
    EXPECT_EQ(copiedAction->stateMachine.Get(), nullptr); // the clone of the unbound source
    // Binds the actions and conditions, which Copy left unbound.
    copy->Initialize(nullptr);
    EXPECT_EQ(copiedAction->stateMachine.Get(), copy);
    EXPECT_EQ(copiedAction->amount->stateMachine.Get(), copy);
    EXPECT_EQ(copiedCondition->stateMachine.Get(), copy);
    EXPECT_EQ(copiedCondition->flag->stateMachine.Get(), copy);

    Engine::Handle<StateMachine::FloatParameter> clonedParameter = copiedAction->amount;
    Engine::Handle<RecordingCondition> clonedCondition = copiedCondition;
    // Destroying the copy must take along the parameters and conditions cloned for it, while the
    // source's own, checked last, stay alive.
    Engine::Object::DestroyImmediate(copy);
    EXPECT_FALSE(clonedParameter);
    EXPECT_FALSE(clonedCondition);
    EXPECT_TRUE(Engine::IsAlive(action->amount.Get()));
    EXPECT_TRUE(Engine::IsAlive(condition));
}

TEST_F(StateMachineCopyTest, EntryReachesEnabledActionsAndExitReachesEveryAction)
{
    auto* graph = Graph();
    State* state = AddState(graph, "A", true);
    AddAction(state, "on");
    auto* off = AddAction(state, "off");
    off->enabled = false;
    off->finished = true;
    // A disabled condition still gets its enter and exit hooks, unlike a disabled action, which
    // gets no entry.
    AddCondition(AddTransition(state, state), "cond", true)->enabled = false;

    state->DoEnter();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"on:Enter", "cond:CondEnter"}));
    Journal().clear();
    state->DoExit();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"on:Exit", "off:Exit", "cond:CondExit"}));
    // Leaving the state clears finished even on a disabled action, so an old result does not last
    // into the next visit.
    EXPECT_FALSE(off->finished);
}

TEST_F(StateMachineCopyTest, LoadedNodesAreHiddenExceptActionsAndAMachineIsItsOwnRoot)
{
    // The flags are checked straight after Create, before the node belongs to any graph.
    EXPECT_TRUE(Engine::DataAsset::Create<State>()->hideFlags() & Engine::HideInHierarchy);
    EXPECT_TRUE(Engine::DataAsset::Create<StateMachine::StateTransition>()->hideFlags() & Engine::HideInHierarchy);
    EXPECT_TRUE(Engine::DataAsset::Create<RecordingCondition>()->hideFlags() & Engine::HideInHierarchy);
    EXPECT_FALSE(Engine::DataAsset::Create<RecordingAction>()->hideFlags() & Engine::HideInHierarchy);
    auto* graph = Graph();
    EXPECT_EQ(graph->root.Get(), graph);
    EXPECT_EQ(State::kNodeWidth, 150.0f);
    EXPECT_EQ(State::kNodeHeight, 30.0f);
}

TEST_F(StateMachineCopyTest, IsFinishedLooksAtEnabledActionsOnly)
{
    auto* graph = Graph();
    State* state = AddState(graph, "A", true);
    // A state without actions has nothing to wait for and counts as finished.
    EXPECT_TRUE(state->IsFinished());
    auto* on = AddAction(state, "on");
    AddAction(state, "off")->enabled = false;
    // "on" is still running, so the state is not finished. "off" never finishes, but being
    // disabled it does not count, so finishing "on" is enough.
    EXPECT_FALSE(state->IsFinished());
    on->Finish();
    EXPECT_TRUE(state->IsFinished());
}

} // namespace
