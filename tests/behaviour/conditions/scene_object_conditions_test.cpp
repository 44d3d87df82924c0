/*
 * Checks conditions that ask something about a scene object: its active flag, layer, name, tag,
 * components or distance to another point. The first tests call Validate() on single conditions.
 * The later ones attach a condition to a transition and let a runner work on its own copy of the
 * graph, to show what a missing object or one of the wrong kind does to the running machine. The
 * shared log is part of the result there, as warnings and exceptions are counted.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/conditions/scene_object_conditions.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/transform.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;
using StateMachine::ObjectParameter;
using StateMachine::StringParameter;
using StateMachine::Vector3Parameter;
using Engine::SceneObject;
using Engine::Vector3;

class SceneObjectConditionTest : public ConditionTest {
protected:
    // The name shows up in the warning for a missing object, so tests that look for that text pass
    // their own.
    static Engine::Handle<ObjectParameter> Holding(Engine::Object* object, const std::string& name = "Target")
    {
        auto parameter = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(object));
        parameter->parameterName = name;
        return parameter;
    }
    static SceneObject* At(const std::string& name, const Vector3& position)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
};

TEST_F(SceneObjectConditionTest, ObjectTests)
{
    SceneObject* parent = SceneObject::Create("Basket");
    SceneObject* cat = SceneObject::Create("Cat");
    cat->SetParent(parent);
    cat->SetTag("Player");
    cat->SetLayer(8);
    parent->SetActive(false); // the cat keeps its own flag

    // The parent is inactive by now, so a true answer shows that IsActive reads the object's own
    // flag and not its state within the hierarchy.
    auto* active = Make<IsActive>();
    active->target = Holding(cat);
    auto* layer = Make<IsLayer>();
    layer->target = Holding(cat);
    layer->layer = Constant<IntParameter>(8);
    auto* name = Make<IsName>();
    name->target = Holding(cat);
    name->testString = Constant<StringParameter>(std::string("Cat"));
    auto* tag = Make<IsTag>();
    tag->target = Holding(cat);
    tag->tag = Constant<StringParameter>(std::string("Player"));
    auto* component = Make<HasComponent>();
    component->sceneObject = Holding(cat);
    // The short class name is enough here; the registered name with its namespace is tried further
    // down.
    component->component = Constant<StringParameter>(std::string("Transform"));
    StateMachine::Condition::StateCondition* all[] = {active, layer, name, tag, component};

    // All five tests match the cat, so each answer must be `equals` itself.
    for (const bool equals : {true, false}) {
        active->equals = layer->equals = name->equals = tag->equals = component->equals =
            Constant<BoolParameter>(equals);
        for (auto* condition : all)
            EXPECT_EQ(condition->Validate(), equals) << ConditionTypeName(*condition) << " equals " << equals;
    }
    // The loop left equals false, which would turn each mismatch below into true.
    active->equals = layer->equals = name->equals = tag->equals = component->equals = Constant<BoolParameter>(true);
    // Every condition now gets one mismatch: the flag is off, the layer is 9 instead of 8, the
    // name differs only in case, the tag is unknown and the cat has no such component.
    cat->SetActive(false);
    layer->layer->value = 9;
    name->testString->value = "cat";
    tag->tag->value = "NoSuchTag"; // not defined in the project: never matches
    component->component->value = "Rigidbody";
    for (auto* condition : all)
        EXPECT_FALSE(condition->Validate()) << ConditionTypeName(*condition);

    component->component->value = "Engine.Transform"; // the full registered name serves too
    EXPECT_TRUE(component->Validate());
    // An object destroyed after the entry check makes the test false.
    Engine::Object::DestroyImmediate(cat);
    // With equals false, a plain "has no such component" would answer true. False shows that a
    // destroyed object fails the test before `equals` is considered.
    component->equals = Constant<BoolParameter>(false);
    EXPECT_FALSE(component->Validate());
}

TEST_F(SceneObjectConditionTest, DistanceIsStrictAndPrefersTheSecondObject)
{
    // The cat is 1.99 from the origin and about 5.38 from the bowl, the root of 1.99² + 5². The
    // limits in the table lie between or close to these two distances.
    SceneObject* cat = At("Cat", {1.99f, 0, 0});
    SceneObject* bowl = At("Bowl", {0, 0, 5});
    using C = FloatComparer;
    struct Case {
        const char* name;
        C comparer;
        float value;
        bool withPosition; // secondPosition (0, 0, 5) given
        SceneObject* second;
        // Marks the second object's parameter as None although it still holds an object.
        bool secondIsNone;
        bool expected;
    };
    // The distance is measured to the second object if there is one, else to secondPosition, else
    // to the origin. With the cat as its own second object the distance is 0, so Less than 2
    // holds, though the position is 5.38 away. Squares are compared: 1.99² is 3.9601, below 4, and
    // a value of -2 also squares to 4, so it passes as 2 would.
    const Case cases[] = {
        {"from the origin, within 2", C::Less, 2.0f, false, nullptr, false, true},
        {"from the origin, beyond 1.98", C::Greater, 1.98f, false, nullptr, false, true},
        {"Equal never holds", C::Equal, 1.99f, false, nullptr, false, false},
        {"NotEqual never holds", C::NotEqual, 1.0f, false, nullptr, false, false},
        {"LessOrEqual never holds", C::LessOrEqual, 3.0f, false, nullptr, false, false},
        {"GreaterOrEqual never holds", C::GreaterOrEqual, 1.0f, false, nullptr, false, false},
        {"from the position", C::Greater, 5.0f, true, nullptr, false, true},
        {"the object wins over the position", C::Less, 2.0f, true, cat, false, true},
        {"a second bound to None is passed over", C::Less, 2.0f, false, bowl, true, true},
        {"to the second object", C::Greater, 5.0f, false, bowl, false, true},
        {"value is squared, not rooted", C::Less, -2.0f, false, nullptr, false, true},
    };
    for (const Case& c : cases) {
        auto* distance = Make<Distance>();
        distance->first = Holding(cat, "First");
        if (c.withPosition)
            distance->secondPosition = Constant<Vector3Parameter>(Vector3(0, 0, 5));
        // The parameter itself is always present. Where it holds no object, it is passed over just
        // like one marked None.
        distance->second = Holding(c.second, "Second");
        distance->second->isNone = c.secondIsNone;
        distance->comparer = c.comparer;
        distance->value = Constant<FloatParameter>(c.value);
        EXPECT_EQ(distance->Validate(), c.expected) << c.name;
    }

    auto* byComponent = Make<Distance>();
    // The transform is measured as the cat at 1.99. The comparer keeps its default, and the
    // expected answer against 2 holds only if that default is Less.
    byComponent->first = Holding(cat->transform(), "First");
    byComponent->value = Constant<FloatParameter>(2.0f);
    EXPECT_TRUE(byComponent->Validate()) << "a component stands for its object";
    auto* wrongKind = Make<Distance>();
    // A FloatParameter is an engine object, so the input can hold it, but it is neither a scene
    // object nor a component. That throws instead of answering false.
    wrongKind->first = Holding(Make<FloatParameter>(), "First");
    EXPECT_THROW(wrongKind->Validate(), StateMachine::StateMachineError);
}

// A missing object switches the condition off at every entry it is missing, with a warning;
// it stays off for the copy's life, so its transition fires as if it were not there.
TEST_F(SceneObjectConditionTest, AMissingObjectSwitchesTheConditionOffForTheCopy)
{
    StateMachine::StateMachine* graph = Graph("CatBox");
    AddAny(graph);
    StateMachine::State* idle = AddState(graph, "Idle", true);
    StateMachine::State* walk = AddState(graph, "Walk");
    AddAction(walk, "walk");
    auto* active = Attach(AddTransition(idle, walk), Make<IsActive>());
    // Nothing is held, so the check on entering Idle switches the condition off and names Bowl in
    // its warning.
    active->target = Holding(nullptr, "Bowl");
    active->equals = Constant<BoolParameter>(false); // would hold back the transition for an active object
    // Without a condition this transition always fires, which brings the runner back to Idle for a
    // second entry.
    AddTransition(walk, idle);

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    // One step is enough to enter Idle, switch the condition off and move on to Walk.
    Step();
    const std::string warning =
        "SceneObject paramter Bowl in condition StateMachine.Condition.IsActive is null. Condition disabled!";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, warning));
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(runner->currentState->name(), "Walk");

    // The runner works on a copy of the graph, so the switched-off flag has to be looked for in
    // the copy; `active` belongs to the asset.
    IsActive* copied = CopiedCondition<IsActive>(runner, "Idle");
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->enabled);
    EXPECT_TRUE(active->enabled); // the asset is untouched
    // If the condition came back on at the next entry, the new object would make IsActive with
    // equals false hold the runner in Idle. Reaching Walk again therefore shows that it stayed
    // off.
    copied->target->value = SceneObject::Create("Bowl"); // present at the next entry
    Step(); // back to Idle
    Step(); // and on to Walk, the condition still off
    EXPECT_EQ(runner->currentState->name(), "Walk");
    EXPECT_FALSE(copied->enabled);
    // Still one warning: the second entry found the object present and added none.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);
}

// A component stands for its scene object; any other kind of object where a scene object
// is needed is a type error: it ends the runner's step, is logged with the runner as
// context, and the runner stays where it is.
TEST_F(SceneObjectConditionTest, AComponentStandsForItsObjectAnotherKindEndsTheStep)
{
    SceneObject* bowl = SceneObject::Create("Bowl");
    // Builds a new graph and runner for each held object, so the two runs share nothing but the
    // scene and the log.
    auto runWith = [&](Engine::Object* held) {
        StateMachine::StateMachine* graph = Graph("CatBox");
        AddAny(graph);
        StateMachine::State* idle = AddState(graph, "Idle", true);
        StateMachine::State* walk = AddState(graph, "Walk");
        auto* near = Attach(AddTransition(idle, walk), Make<Distance>());
        near->first = Holding(held, "Bowl");
        // Far larger than the bowl's distance from the origin, so only the kind of the held object
        // can keep the runner in Idle.
        near->value = Constant<FloatParameter>(100.0f);
        near->comparer = FloatComparer::Less;
        return Run(graph);
    };

    StateMachine::StateMachineBehaviour* byComponent = runWith(bowl->transform());
    Frames(2);
    EXPECT_EQ(byComponent->currentState->name(), "Walk");
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 0);
    // Takes the first runner out of the following frames, leaving the second as the only one that
    // steps.
    byComponent->sceneObject()->SetActive(false);

    StateMachine::StateMachineBehaviour* byAsset = runWith(Make<FloatParameter>());
    Frames(2);
    EXPECT_EQ(byAsset->currentState->name(), "Idle");
    // One exception for each of the two frames: the error ends a step but doesn't stop the runner,
    // which tries again in the next frame and fails in the same way.
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 2);
    // A single message has to meet all three demands: be an exception, name the condition class
    // and carry the runner's instance id as context. Checking them separately could be satisfied
    // by different messages.
    bool withRunner = false;
    for (const Engine::LogMessage& message : log_.Messages())
        withRunner |= message.type == Engine::LogType::Exception &&
                      message.message.find("StateMachine.Condition.Distance") != std::string::npos &&
                      message.contextInstanceId == byAsset->GetInstanceID();
    EXPECT_TRUE(withRunner);
}

} // namespace
