/*
 * Reads and writes members of a reflected component by name and checks that the member's declared
 * type decides which of the action's typed slots is used. A small component offers members of the
 * different kinds and is registered under the name that the actions are given. Reading() presets
 * the outputs, and Writing() the inputs, to values the component does not hold, so a value that
 * went to the wrong slot or did not move shows up. The remaining cases cover missing names, values
 * that do not fit, and a member that is looked up once at entry and then kept.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/member_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BehaviourTests {

// A member of every slot type, and a property.
class MemberFixture final : public Engine::ScriptComponent {
    // Naming the base lets the reflection follow the inheritance chain and find the real class of
    // an object held through a base pointer.
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    std::int32_t count = 3;
    // An enum has no slot of its own: it is read and written through the integer one, like count.
    Engine::KeyCode key = Engine::KeyCode::Tab;
    float speed = 1.5f;
    bool awake = true;
    std::string label = "tabby";
    Engine::Color tint = Engine::Color(1, 0, 0, 1);
    Engine::Vector3 offset = Engine::Vector3(1, 2, 3);
    std::vector<std::int32_t> numbers{4, 5};
    Engine::Handle<Engine::Transform> anchor;
    // No slot has this type, so it travels whole inside a variant in the system object slot.
    Engine::Vector2 spot = Engine::Vector2(7, 8);

    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

private:
    // Not registered itself; the reflection reaches it only through Level and SetLevel.
    int level_ = 9;
};

} // namespace BehaviourTests

// Runs during static initialisation, before any test. The class name and member names given here
// are the strings the actions look up, so a rename has to be made in the tests as well.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using BehaviourTests::MemberFixture;
    Class<MemberFixture>("BehaviourTests.MemberFixture")
        .Field("count", &MemberFixture::count)
        .Field("key", &MemberFixture::key)
        .Field("speed", &MemberFixture::speed)
        .Field("awake", &MemberFixture::awake)
        .Field("label", &MemberFixture::label)
        .Field("tint", &MemberFixture::tint)
        .Field("offset", &MemberFixture::offset)
        .Field("numbers", &MemberFixture::numbers)
        .Field("anchor", &MemberFixture::anchor)
        .Field("spot", &MemberFixture::spot)
        .Property("Level", &MemberFixture::Level, &MemberFixture::SetLevel);
}

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class MemberActionsTest : public SceneObjectActionTest {
protected:
    void SetUp() override
    {
        SceneObjectActionTest::SetUp();
        holder = Object("Holder");
        fixture = holder->AddComponent<MemberFixture>();
        // The handle starts out empty, and an empty one could not be told from the null that
        // Reading() presets.
        fixture->anchor = holder->transform();
    }
    // Every output of a read, set apart from what the fixture holds.
    template <class A>
    A* Reading(const std::string& property)
    {
        auto* action = Make<A>();
        action->component = "BehaviourTests.MemberFixture";
        action->property = property;
        // These presets double as a sign that nothing was stored: a count still at -1 after a read
        // means the slot was left alone.
        action->storeInt = Constant<IntParameter>(-1);
        action->storeFloat = Constant<FloatParameter>(-1.0f);
        action->storeString = Constant<StringParameter>(std::string("-"));
        action->storeBool = Constant<BoolParameter>(false);
        action->storeObj = Holding(nullptr);
        action->storeColor = Constant<ColorParameter>(Engine::Color(0, 0, 0, 0));
        action->storeVector3 = Constant<Vector3Parameter>(Engine::Vector3::zero);
        action->storeList = Make<ListParameter>();
        // The helper serves two read actions with different slots. A slot that the action type
        // lacks makes the condition false, and the assignment is then not compiled.
        if constexpr (requires { action->storeSystemObject; })
            action->storeSystemObject = Make<SystemObjectParameter>();
        if constexpr (requires { action->sceneObject; })
            action->sceneObject = Holding(holder);
        return action;
    }
    SetProperty* Writing(const std::string& property)
    {
        auto* action = Make<SetProperty>();
        action->sceneObject = Holding(holder);
        action->component = "BehaviourTests.MemberFixture";
        action->property = property;
        // All inputs are filled at once, so the choice among them can only come from the member's
        // type and not from which one happens to be set.
        action->setInt = Constant<IntParameter>(27);
        action->setFloat = Constant<FloatParameter>(0.25f);
        action->setString = Constant<StringParameter>(std::string("ginger"));
        action->setBool = Constant<BoolParameter>(false);
        action->setObj = Holding(nullptr);
        action->setColor = Constant<ColorParameter>(Engine::Color(0, 1, 0, 1));
        action->setVector3 = Constant<Vector3Parameter>(Engine::Vector3(9, 8, 7));
        action->setList = Make<ListParameter>();
        // Each call makes its own list, so a test may append to it without changing the input of
        // another action.
        action->setList->SetValue(std::make_shared<ParameterList>(ParameterList{rttr::variant(1), rttr::variant(2)}));
        action->setSystemObject = Make<SystemObjectParameter>();
        action->setSystemObject->SetValue(rttr::variant(Engine::Vector2(5, 6)));
        return action;
    }
    static std::vector<std::int32_t> Ints(const ListParameter& list)
    {
        std::vector<std::int32_t> ints;
        // The list must exist, as it is dereferenced. An element of another type becomes -1, so a
        // wrong type fails the comparison instead of being read as an integer.
        for (const rttr::variant& element : *list.value)
            ints.push_back(element.is_type<std::int32_t>() ? element.get_value<std::int32_t>() : -1);
        return ints;
    }

    Engine::SceneObject* holder = nullptr;
    MemberFixture* fixture = nullptr;
};

TEST_F(MemberActionsTest, TheDeclaredTypePicksTheOutputOfARead)
{
    // Each read gets a new action with fresh presets, so no result can be left over from the read
    // before.
    const auto read = [&](const std::string& property) {
        auto* action = Reading<GetProperty>(property);
        action->OnEnter();
        EXPECT_TRUE(action->enabled) << property;
        return action;
    };
    EXPECT_EQ(read("count")->storeInt->value, 3);
    EXPECT_EQ(read("key")->storeInt->value, static_cast<int>(Engine::KeyCode::Tab));
    EXPECT_EQ(read("speed")->storeFloat->value, 1.5f);
    EXPECT_EQ(read("awake")->storeBool->value, true);
    EXPECT_EQ(read("label")->storeString->value, "tabby");
    EXPECT_EQ(read("tint")->storeColor->value, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(read("offset")->storeVector3->value, Engine::Vector3(1, 2, 3));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Ints(*read("numbers")->storeList), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(read("anchor")->storeObj->value.Get(), holder->transform());
    EXPECT_EQ(read("spot")->storeSystemObject->value.get_value<Engine::Vector2>(), Engine::Vector2(7, 8));
    EXPECT_EQ(read("Level")->storeInt->value, 9); // a property when no field has the name
}

TEST_F(MemberActionsTest, AReadOfAMissingComponentOrMemberDoesNothing)
{
    // The second name differs from the property Level only in its first letter's case, so this
    // also shows that names are matched exactly.
    for (const std::string& property : {std::string("whiskers"), std::string("level")}) {
        auto* action = Reading<GetProperty>(property);
        action->OnEnter();
        EXPECT_EQ(action->storeInt->value, -1) << property;
        EXPECT_TRUE(action->finished) << property;
    }
    auto* elsewhere = Reading<GetProperty>("count");
    elsewhere->sceneObject = Holding(Object("Empty"));
    elsewhere->OnEnter();
    EXPECT_EQ(elsewhere->storeInt->value, -1);

    // An empty name is a mistake in the graph and not a missing member, so the action is disabled
    // with a message.
    auto* nameless = Reading<GetProperty>("");
    nameless->OnEnter();
    EXPECT_FALSE(nameless->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log,
                              "Could not execute StateMachine.Action.GetProperty, because the property parameter is "
                              "empty. Action disabled!"));
}

TEST_F(MemberActionsTest, AnObjectPropertyReadsTheObjectAsTheNamedClass)
{
    auto* action = Reading<GetObjectProperty>("label");
    action->_object = Make<SystemObjectParameter>();
    // The object goes in as a handle to the base class, so the action has to get from there to the
    // class named in component.
    action->_object->SetValue(rttr::variant(Engine::Handle<Engine::Object>(fixture)));
    action->OnEnter();
    EXPECT_EQ(action->storeString->value, "tabby");

    // The same action is entered again, and the class name is looked up anew at that entry.
    action->component = "Engine.Transform";
    EXPECT_THROW(action->OnEnter(), StateMachineError); // the object is no transform
    action->component = "BehaviourTests.MemberFixture";
    action->property = "spot";
    EXPECT_THROW(action->OnEnter(), StateMachineError); // no output for a 2-vector
}

TEST_F(MemberActionsTest, TheDeclaredTypePicksTheInputOfAWrite)
{
    // The writes share one component but aim at different members, so every check reads a value
    // its own write has set.
    const auto write = [&](const std::string& property) {
        auto* action = Writing(property);
        action->OnEnter();
        EXPECT_TRUE(action->finished) << property;
    };
    write("count");
    EXPECT_EQ(fixture->count, 27);
    write("key");
    EXPECT_EQ(static_cast<int>(fixture->key), 27);
    write("speed");
    EXPECT_EQ(fixture->speed, 0.25f);
    write("awake");
    EXPECT_FALSE(fixture->awake);
    write("label");
    EXPECT_EQ(fixture->label, "ginger");
    write("tint");
    EXPECT_EQ(fixture->tint, Engine::Color(0, 1, 0, 1));
    write("offset");
    EXPECT_EQ(fixture->offset, Engine::Vector3(9, 8, 7));
    write("numbers");
    EXPECT_EQ(fixture->numbers, (std::vector<std::int32_t>{1, 2})); // a new list: the old elements are gone
    write("anchor");
    EXPECT_EQ(fixture->anchor.Get(), nullptr);
    write("spot");
    EXPECT_EQ(fixture->spot, Engine::Vector2(5, 6));
    write("Level");
    EXPECT_EQ(fixture->Level(), 27);
}

TEST_F(MemberActionsTest, AWriteTheMemberCannotTakeEndsTheStepWithAnError)
{
    auto* set = Append<SetProperty>();
    set->sceneObject = Holding(holder);
    set->component = "BehaviourTests.MemberFixture";
    set->property = "anchor";
    set->setObj = Holding(holder); // a scene object, where the member holds a transform
    // A follower that leaves a mark in the journal when it runs. The journal staying empty shows
    // that the error stopped the step before it.
    AddAction(idle, "after");
    Start();
    Step();
    EXPECT_EQ(Journal(), std::vector<std::string>{});
    EXPECT_TRUE(log_.Contains("StateMachine.Action.SetProperty: the member 'anchor' is"));
    EXPECT_EQ(fixture->anchor.Get(), holder->transform());

    // An unknown member is an error for a write, whereas a read of the same name does nothing.
    for (const char* property : {"whiskers", "numbers"}) {
        auto* action = Writing(property);
        // The list becomes 1, 2, "three", and its last element does not fit a list of integers.
        if (std::string(property) == "numbers")
            action->setList->value->push_back(std::string("three"));
        EXPECT_THROW(action->OnEnter(), StateMachineError) << property;
    }
    // Neither 1 nor 2 arrived, so a list that does not fit is refused as a whole.
    EXPECT_EQ(fixture->numbers, (std::vector<std::int32_t>{4, 5}));
}

TEST_F(MemberActionsTest, AWriteKeepsTheMemberItFoundAtEntry)
{
    auto* set = Writing("count");
    set->everyFrame = true;
    set->OnEnter();
    EXPECT_EQ(fixture->count, 27);
    // The name is changed only after the entry, so the update must still write to count and leave
    // Level at 9.
    set->property = "Level";
    // Unlike the member, the input is read again at each update: 27 was written at entry and 30
    // follows now.
    set->setInt->value = 30;
    set->OnUpdate();
    EXPECT_EQ(fixture->count, 30);
    EXPECT_EQ(fixture->Level(), 9);
}

} // namespace
