/*
 * Builds animator conditions in code against a cat object whose animator runs the shared test
 * controller, and checks their answers, their entry checks and their work inside a running graph.
 * The static builders take the object to test, so the same builder serves for the cat, for an
 * object without an animator and for null. A condition is driven by hand in a fixed order: OnEnter
 * looks for the animator and switches the condition off with a warning if there is none, then
 * Validate gives the answer. The last test uses a real runner instead, whose action and conditions
 * reach their animator through the "Owner" reference.
 */
#include "condition_fixture.h"

#include "behaviour/actions/animator_actions.h"
#include "behaviour/conditions/animator_conditions.h"
#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_transition.h"
#include "engine/animation/animator_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
// Only this family's names: GetBool, GetFloat and GetInt repeat the parameter comparisons'.
using namespace StateMachine::Condition::EngineAnimator;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;
using StateMachine::ObjectParameter;
using StateMachine::StringParameter;
using StateMachine::Condition::ConditionTypeName;
using StateMachine::Condition::FloatComparer;
using StateMachine::Condition::StateCondition;

class AnimatorConditionTest : public ConditionTest {
protected:
    void SetUp() override
    {
        ConditionTest::SetUp();
        cat = Engine::SceneObject::Create("Cat");
        animator = cat->AddComponent<Engine::Animator>();
        animator->SetController(AnimatorTests::MakeCatController());
    }
    // The parameter's name ends up in the warning about a null object, so it is part of what the
    // entry test compares: "Target" by default, "SceneObject" for the layer weight.
    static Engine::Handle<ObjectParameter> Holding(Engine::Object* object, const std::string& name = "Target")
    {
        auto parameter = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(object));
        parameter->parameterName = name;
        return parameter;
    }
    static Engine::Handle<StringParameter> Text(const std::string& text) { return Constant<StringParameter>(text); }
    static Engine::Handle<BoolParameter> Equals(bool equals) { return Constant<BoolParameter>(equals); }

    // Like the other builders here, it returns the base class, so that conditions of different
    // types fit in one table. OnEnter is left to the caller and has to come before Validate.
    static StateCondition* Bool(Engine::Object* on, const char* parameter, bool equals)
    {
        auto* condition = Make<GetBool>();
        condition->target = Holding(on);
        condition->parameter = Text(parameter);
        condition->equals = Equals(equals);
        return condition;
    }
    // The comparer is a plain field, while the value it compares with is wrapped in a parameter.
    // Both are stored as given, so a comparer that can never hold is built like the others.
    static StateCondition* Float(Engine::Object* on, const char* parameter, FloatComparer comparer, float value)
    {
        auto* condition = Make<GetFloat>();
        condition->target = Holding(on);
        condition->parameter = Text(parameter);
        condition->comparer = comparer;
        condition->value = Constant<FloatParameter>(value);
        return condition;
    }
    // The value stays an int from the argument to the IntParameter. The check with numbers beyond
    // a float's precision depends on that.
    static StateCondition* Int(Engine::Object* on, const char* parameter, FloatComparer comparer, int value)
    {
        auto* condition = Make<GetInt>();
        condition->target = Holding(on);
        condition->parameter = Text(parameter);
        condition->comparer = comparer;
        condition->value = Constant<IntParameter>(value);
        return condition;
    }
    // This condition keeps its object in `sceneObject` where the others use `target`, and the
    // parameter is named to match, since the null warning repeats that name.
    static StateCondition* LayerWeight(Engine::Object* on, int layer, FloatComparer comparer, float value)
    {
        auto* condition = Make<GetLayerWeight>();
        condition->sceneObject = Holding(on, "SceneObject");
        condition->layer = Constant<IntParameter>(layer);
        condition->comparer = comparer;
        condition->value = Constant<FloatParameter>(value);
        return condition;
    }
    // `equals` is the answer wanted from the animator: with false, the condition holds while the
    // layer is not in a transition.
    static StateCondition* InTransition(Engine::Object* on, int layer, bool equals)
    {
        auto* condition = Make<IsInTransition>();
        condition->target = Holding(on);
        condition->layer = Constant<IntParameter>(layer);
        condition->equals = Equals(equals);
        return condition;
    }
    // The state may be given by its short name or with its layer in front: "Idle" and "Base.Idle"
    // both match the state that is playing.
    static StateCondition* Name(Engine::Object* on, int layer, const char* state, bool equals)
    {
        auto* condition = Make<IsName>();
        condition->target = Holding(on);
        condition->layer = Constant<IntParameter>(layer);
        condition->state = Text(state);
        condition->equals = Equals(equals);
        return condition;
    }
    // An empty log gives an empty string, so a warning that never came shows up as a failed
    // comparison instead of a call to back() on an empty vector.
    std::string LastMessage() const
    {
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        return messages.empty() ? std::string() : messages.back().message;
    }

    Engine::SceneObject* cat = nullptr;
    // Set in SetUp and destroyed by one of the tests, which must not use this pointer from then
    // on.
    Engine::Animator* animator = nullptr;
};

// The conditions are all built before the first one is asked, and nothing changes the animator in
// between, so each row is judged against the same state.
TEST_F(AnimatorConditionTest, EachConditionTestsItsAnimator)
{
    // Sleep true, Lazy 0.5 and Mood 2 (defaults), the Head layer at 0.5, Idle playing.
    animator->SetBool("Sleep", true);
    using C = FloatComparer;
    // The name is printed when a check fails, as the rows share the same two expectations in the
    // loop.
    struct Case {
        const char* name;
        StateCondition* condition;
        bool expected;
    };
    // Only Less and Greater can hold, and both are strict: Mood is 2, so Greater 1 is true and
    // Greater 2 is false. The rows for the other comparers use numbers for which an ordinary
    // comparison would be true, such as 0.5 against LessOrEqual 1.0, and still expect false. With
    // numbers that fail anyway they would prove nothing.
    const Case cases[] = {
        {"bool equals true", Bool(cat, "Sleep", true), true},
        {"bool equals false", Bool(cat, "Sleep", false), false},
        {"an unknown bool reads false", Bool(cat, "Nope", false), true},
        {"float less", Float(cat, "Lazy", C::Less, 0.6f), true},
        {"float greater", Float(cat, "Lazy", C::Greater, 0.4f), true},
        {"float not greater", Float(cat, "Lazy", C::Greater, 0.6f), false},
        {"float Equal is no range test", Float(cat, "Lazy", C::Equal, 0.5f), false},
        {"float NotEqual is no range test", Float(cat, "Lazy", C::NotEqual, 0.4f), false},
        {"float LessOrEqual never holds", Float(cat, "Lazy", C::LessOrEqual, 1.0f), false},
        {"float GreaterOrEqual never holds", Float(cat, "Lazy", C::GreaterOrEqual, 0.0f), false},
        {"an unknown float reads 0", Float(cat, "Nope", C::Less, 0.1f), true},
        {"int less", Int(cat, "Mood", C::Less, 3), true},
        {"int greater", Int(cat, "Mood", C::Greater, 1), true},
        {"int strictly greater", Int(cat, "Mood", C::Greater, 2), false},
        {"int Equal is no range test", Int(cat, "Mood", C::Equal, 2), false},
        {"int LessOrEqual never holds", Int(cat, "Mood", C::LessOrEqual, 5), false},
        {"int GreaterOrEqual never holds", Int(cat, "Mood", C::GreaterOrEqual, 0), false},
        {"layer weight less", LayerWeight(cat, 1, C::Less, 0.6f), true},
        {"layer weight strictly greater", LayerWeight(cat, 1, C::Greater, 0.5f), false},
        {"layer weight LessOrEqual never holds", LayerWeight(cat, 1, C::LessOrEqual, 0.5f), false},
        {"layer weight GreaterOrEqual never holds", LayerWeight(cat, 1, C::GreaterOrEqual, 0.5f), false},
        {"not in transition", InTransition(cat, 0, false), true},
        {"in transition", InTransition(cat, 0, true), false},
        {"playing Idle", Name(cat, 0, "Idle", true), true},
        {"by its layer path", Name(cat, 0, "Base.Idle", true), true},
        {"not playing Walk", Name(cat, 0, "Walk", true), false},
        {"not playing Idle", Name(cat, 0, "Idle", false), false},
    };
    for (const Case& c : cases) {
        c.condition->OnEnter();
        // Staying enabled matters for the rows that expect false: it shows that the comparison
        // gave the answer and not a failed entry check.
        EXPECT_TRUE(c.condition->enabled) << c.name;
        EXPECT_EQ(c.condition->Validate(), c.expected) << c.name;
    }
    // An unknown parameter does not switch the condition off. It reads as false or 0, and this
    // warning is the sign of the wrong name.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the controller has no parameter 'Nope'"));

    // Integers are compared as integers, also beyond a float's precision.
    animator->SetInteger("Mood", 16777217);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Turned into a float it
    // would round to 16777216, and Greater would then compare two equal numbers and give false.
    StateCondition* large = Int(cat, "Mood", C::Greater, 16777216);
    large->OnEnter();
    EXPECT_TRUE(large->Validate());
}

// Each factory is used three times: with null, with an object that has no animator, and with the
// cat. The first two must fail in different checks, and the last must pass both.
TEST_F(AnimatorConditionTest, TheEntryChecksSwitchOffWithTheirWarnings)
{
    using Factory = std::function<StateCondition*(Engine::Object*)>;
    // The other arguments suit the cat's controller, so the object passed in is what decides the
    // outcome of the entry checks.
    const Factory factories[] = {
        [](Engine::Object* o) { return Bool(o, "Sleep", true); },
        [](Engine::Object* o) { return Float(o, "Lazy", FloatComparer::Less, 1.0f); },
        [](Engine::Object* o) { return Int(o, "Mood", FloatComparer::Less, 3); },
        [](Engine::Object* o) { return LayerWeight(o, 1, FloatComparer::Less, 1.0f); },
        [](Engine::Object* o) { return InTransition(o, 0, false); },
        [](Engine::Object* o) { return Name(o, 0, "Idle", true); },
    };
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    for (const Factory& make : factories) {
        StateCondition* missingObject = make(nullptr);
        const std::string type = ConditionTypeName(*missingObject);
        // The expected text needs the name of the object parameter. The cast picks out the layer
        // weight condition, whose builder names it differently.
        const std::string field = dynamic_cast<GetLayerWeight*>(missingObject) ? "SceneObject" : "Target";
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        // The message is compared as a whole, spelling included, so a change to the wording in the
        // conditions has to be repeated here.
        EXPECT_EQ(LastMessage(), "SceneObject paramter " + field + " in condition " + type + " is null. Condition disabled!");

        // This object exists, so the null check passes and the search for the component is what
        // fails.
        StateCondition* missingAnimator = make(plain);
        missingAnimator->OnEnter();
        EXPECT_FALSE(missingAnimator->enabled) << type;
        EXPECT_EQ(LastMessage(),
                  "Missing Component! " + type + " requires the Animator component on the SceneObject. Condition disabled!");
        EXPECT_EQ(log_.Messages().back().type, Engine::LogType::Warning);

        // The counterpart to the two failures: with an animator present, the same arguments leave
        // the condition enabled.
        StateCondition* found = make(cat);
        found->OnEnter();
        EXPECT_TRUE(found->enabled) << type;
    }
    // The name is written with dots between the namespaces, the form in which graph files refer to
    // the class.
    EXPECT_EQ(ConditionTypeName(*Make<GetBool>()), "StateMachine.Condition.EngineAnimator.GetBool");
}

TEST_F(AnimatorConditionTest, AConditionWhoseAnimatorIsGoneIsFalse)
{
    // The conditions are chosen to hold as long as the animator exists, so a later false can only
    // come from its loss. The ones that ask for false matter most: if a missing animator simply
    // read as false, "Nope" equals false would go on holding.
    StateCondition* conditions[] = {Bool(cat, "Nope", false), Float(cat, "Lazy", FloatComparer::Less, 1.0f),
                                    Int(cat, "Mood", FloatComparer::Less, 3), LayerWeight(cat, 1, FloatComparer::Less, 1.0f),
                                    InTransition(cat, 0, false), Name(cat, 0, "Walk", false)};
    for (StateCondition* condition : conditions) {
        condition->OnEnter();
        EXPECT_TRUE(condition->Validate()) << ConditionTypeName(*condition);
    }
    // OnEnter is not called again after this, so Validate has to notice by itself that the
    // animator found at entry is gone.
    Engine::Object::DestroyImmediate(animator);
    for (StateCondition* condition : conditions)
        EXPECT_FALSE(condition->Validate()) << ConditionTypeName(*condition);
}

TEST_F(AnimatorConditionTest, GraphFilesNameEveryConditionByItsFullName)
{
    for (const char* name : {"GetBool", "GetFloat", "GetInt", "GetLayerWeight", "IsInTransition", "IsName"}) {
        // The lookup goes by text, as it does when a graph is loaded, so a class that is compiled
        // but not registered under this name fails here.
        const rttr::type type = rttr::type::get_by_name(std::string("StateMachine.Condition.EngineAnimator.") + name);
        EXPECT_TRUE(type.is_valid() && type.is_derived_from<StateCondition>()) << name;
        // Either property will do: the conditions that compare numbers have a comparer, and the
        // yes-or-no ones have `equals`.
        EXPECT_TRUE(type.get_property("comparer").is_valid() || type.get_property("equals").is_valid()) << name;
    }
}

// A cross-fade started by the action is seen by the conditions on the same object: Idle
// fades to Walk, the graph follows to Fading while the fade runs and to Walking once the
// controller plays Walk.
TEST_F(AnimatorConditionTest, TheConditionsSeeACrossFadeOfTheAction)
{
    // The graph is built before Run supplies a runner and its object, so the parameter names
    // "Owner" instead of holding an object. Each call creates a parameter of its own for the
    // action or condition that uses it.
    const auto owner = [] {
        auto* parameter = Engine::DataAsset::Create<ObjectParameter>();
        parameter->isConstant = false;
        parameter->reference = "Owner";
        parameter->parameterName = "Target";
        return parameter;
    };
    StateMachine::StateMachine* graph = Graph("Fades");
    AddAny(graph);
    StateMachine::State* idle = AddState(graph, "Idle", true);
    StateMachine::State* fading = AddState(graph, "Fading");
    StateMachine::State* walking = AddState(graph, "Walking");
    auto* fade = Engine::DataAsset::Create<StateMachine::Action::EngineAnimator::CrossFade>();
    fade->sceneObject = owner();
    fade->stateName = Text("Walk");
    fade->transitionDuration = Constant<FloatParameter>(0.5f);
    fade->layer = Constant<IntParameter>(0);
    idle->actions.emplace_back(fade);
    // Attach hands back the condition with its own type, so its fields can still be filled in
    // after it has joined the transition.
    auto* inTransition = Attach(AddTransition(idle, fading), Make<IsInTransition>());
    inTransition->target = owner();
    inTransition->layer = Constant<IntParameter>(0);
    inTransition->equals = Equals(true);
    // Leaving Fading depends on this condition alone, so the step to Walking shows when the
    // controller counts Walk as playing.
    auto* isWalk = Attach(AddTransition(fading, walking), Make<IsName>());
    isWalk->target = owner();
    isWalk->layer = Constant<IntParameter>(0);
    isWalk->state = Text("Walk");
    isWalk->equals = Equals(true);

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    // The animator has to be in place before the first Step, because that step enters Idle and
    // starts the fade on it.
    Engine::Animator* own = runner->sceneObject()->AddComponent<Engine::Animator>();
    own->SetController(AnimatorTests::MakeCatController());

    Step();
    // One step is enough for Idle's action to start the fade and for the transition to see it.
    EXPECT_EQ(runner->currentState->name(), "Fading");
    // The runner executes a copy of the graph, so the flag is read from the copy; `isWalk` belongs
    // to the graph as it was built.
    EXPECT_TRUE(CopiedCondition<IsName>(runner, "Fading")->enabled);
    // Ten frames in, the fade is still running and Walk does not yet count as the playing state,
    // so the graph has to stay where it is.
    Frames(10);
    EXPECT_EQ(runner->currentState->name(), "Fading");
    Frames(25); // the half-second fade is over
    EXPECT_EQ(runner->currentState->name(), "Walking");
}

} // namespace
