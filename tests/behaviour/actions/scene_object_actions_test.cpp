/*
 * Exercises actions that find, create, tag, parent, message and destroy scene objects. Some tests
 * add actions to the machine and step frames; others build an action alone, call OnEnter and read
 * its store parameter. The Purrer script writes the calls it receives to the shared Journal, which
 * is how message and invoke tests see their effect. Destruction and delayed calls come into force
 * during later frames, so those tests must step before looking.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/scene_object_find_actions.h"
#include "behaviour/actions/scene_object_state_actions.h"
#include "behaviour/actions/transform_actions.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"

#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BehaviourTests {

// Journals the messages and delayed calls it receives.
class Purrer final : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    void Purr(int times) { TestSupport::Journal().push_back(name() + " purr " + std::to_string(times)); }
    void Meow() { TestSupport::Journal().push_back(name() + " meow"); }
};

} // namespace BehaviourTests

// The method strings are what the message and invoke actions are given, so they must keep matching
// the tests. Hiss is not registered, and the check for a missing receiver relies on that.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using BehaviourTests::Purrer;
    Class<Purrer>("BehaviourTests.Purrer").Method("Purr", &Purrer::Purr).Method("Meow", &Purrer::Meow);
}

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class SceneObjectActionsTest : public SceneObjectActionTest {
protected:
    // Makes a free-standing action, outside any state: nothing happens until the test calls
    // OnEnter, which it may do again after changing an input.
    template <class A>
    static A* On(Engine::Object* object)
    {
        auto* action = Make<A>();
        action->sceneObject = Holding(object);
        return action;
    }
    static Engine::SceneObject* Stored(const Engine::Handle<ObjectParameter>& store)
    {
        return dynamic_cast<Engine::SceneObject*>(store->value.Get());
    }
    // Matches the full name, so counting "Kitten(Clone)" leaves the original Kitten out.
    static int Copies(const std::string& name)
    {
        int count = 0;
        for (Engine::SceneObject* object : Engine::Runtime::Current().FindObjectsOfType<Engine::SceneObject>())
            count += object->name() == name;
        return count;
    }
};

TEST_F(SceneObjectActionsTest, FindChildSearchesFromTheObjectItselfAndSkipsInactiveMatches)
{
    Engine::SceneObject* box = Object("Box");
    Engine::SceneObject* hidden = Object("Toy", {}, box);
    Engine::SceneObject* shown = Object("Toy", {}, box);
    // The hidden toy comes first among the children, so it wins when inactive objects count and
    // the second toy wins when they do not.
    hidden->SetActive(false);

    const auto find = [&](const std::string& name, bool includeInactive) {
        auto* action = On<FindChild>(box);
        action->_name = Constant<StringParameter>(name);
        action->includeInactive = includeInactive;
        action->store = Holding(nullptr);
        action->OnEnter();
        return Stored(action->store);
    };
    // The object the search starts from is a candidate too, not just its descendants.
    EXPECT_EQ(find("Box", false), box);
    EXPECT_EQ(find("Toy", false), shown);
    EXPECT_EQ(find("Toy", true), hidden);
    EXPECT_EQ(find("Ball", true), nullptr);
    EXPECT_TRUE(Make<FindChild>()->includeInactive); // the one authored default that is not false
}

TEST_F(SceneObjectActionsTest, FindClosestNeverAnswersItselfAndKeepsTheFirstOfATie)
{
    Engine::Tags::Define("Toy");
    Engine::SceneObject* self = Object("Self");
    // Self carries the tag at distance 0 and would win if it were not left out. Left and Right
    // both lie at distance 1, and the one created first is expected.
    self->SetTag("Toy");
    Engine::SceneObject* far = Object("Far", {5, 0, 0});
    Engine::SceneObject* left = Object("Left", {-1, 0, 0});
    Engine::SceneObject* right = Object("Right", {0, 0, 1});
    for (Engine::SceneObject* object : {far, left, right})
        object->SetTag("Toy");

    auto* closest = On<FindClosest>(self);
    closest->tag = Constant<StringParameter>(std::string("Toy"));
    closest->store = Holding(nullptr);
    closest->OnEnter();
    EXPECT_EQ(Stored(closest->store), left);

    for (Engine::SceneObject* object : {far, left, right})
        object->SetTag("Untagged");
    // Now self alone has the tag; the earlier answer must be replaced by null, not kept.
    closest->OnEnter();
    EXPECT_EQ(Stored(closest->store), nullptr);

    auto* byName = On<FindClosestByName>(self);
    byName->_name = Constant<StringParameter>(std::string("Self"));
    // The store starts with an object, so a null afterwards shows that a failed search writes its
    // result.
    byName->store = Holding(far);
    byName->OnEnter();
    EXPECT_EQ(Stored(byName->store), nullptr);
}

TEST_F(SceneObjectActionsTest, FindLooksAtInactiveObjectsOnlyWhenAsked)
{
    Engine::SceneObject* sleeper = Object("Sleeper");
    sleeper->SetActive(false);
    auto* find = Make<Find>();
    find->_name = Constant<StringParameter>(std::string("Sleeper"));
    // A parameter here, where FindChild has a plain bool; changing its value in place is enough
    // for the next entry.
    find->includeInactive = Constant<BoolParameter>(false);
    find->store = Holding(nullptr);
    find->OnEnter();
    EXPECT_EQ(Stored(find->store), nullptr);
    find->includeInactive->value = true;
    find->OnEnter();
    EXPECT_EQ(Stored(find->store), sleeper);
}

TEST_F(SceneObjectActionsTest, InstantiateWithEveryFrameMakesOneCopyAFrameAtTheTarget)
{
    Engine::SceneObject* original = Object("Kitten");
    Engine::SceneObject* spot = Object("Spot", {3, 0, 0});
    auto* instantiate = Append<Instantiate>();
    instantiate->original = Holding(original);
    instantiate->target = Holding(spot->transform()); // a component stands for its object
    instantiate->everyFrame = true;
    Start();
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(Copies("Kitten(Clone)"), frame);
    }
    // No store was assigned in the setup, so the result is read from the one on the running
    // action.
    const auto* made = dynamic_cast<Engine::SceneObject*>(RunningAction<Instantiate>()->store->Value());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), Engine::Vector3(3, 0, 0));
}

TEST_F(SceneObjectActionsTest, MissingInputsSwitchTheActionOffWithTheirMessages)
{
    Append<Instantiate>();
    auto* active = Append<SetActive>();
    // A parameter with an empty handle; the Instantiate above has no input assigned at all. Both
    // count as missing.
    active->sceneObject = Holding(nullptr);
    auto* tag = Append<SetTag>();
    tag->sceneObject = Owner();
    auto* look = Append<LookAt>();
    look->sceneObject = Owner();
    Start();
    Step();
    EXPECT_FALSE(RunningAction<Instantiate>()->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log,
                              "Could not execute StateMachine.Action.Instantiate, because the Object to instantiate "
                              "is null. Action disabled!"));
    EXPECT_FALSE(RunningAction<SetActive>()->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "[Values]SceneObject paramter in action StateMachine.Action.SetActive is null. If you "
                              "assigned the parameter in the same state, create a new state, transition to it and "
                              "execute this action. Action disabled!"));
    EXPECT_FALSE(RunningAction<SetTag>()->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "StateMachine.Action.SetTag, because the tag parameter is empty"));
    EXPECT_FALSE(RunningAction<LookAt>()->enabled);
    const std::string lookAt = "SceneObject paramter in action StateMachine.Action.LookAt is null.";
    bool withoutMachine = false;
    // rfind from position 0 asks whether the message starts with the text, so a bracketed prefix
    // like the one in the SetActive warning would fail.
    for (const Engine::LogMessage& message : log_.Messages())
        withoutMachine |= message.type == Engine::LogType::Warning && message.message.rfind(lookAt, 0) == 0;
    EXPECT_TRUE(withoutMachine);
}

TEST_F(SceneObjectActionsTest, SetTagAppliesTheTagEveryFrameWithoutEveryFrame)
{
    Engine::Tags::Define("Sleepy");
    auto* tag = Append<SetTag>();
    tag->sceneObject = Owner();
    tag->tag = Constant<StringParameter>(std::string("Sleepy"));
    Start();
    Step();
    EXPECT_EQ(Cat()->tag(), "Sleepy");
    for (int frame = 0; frame < 2; ++frame) {
        // Removing the tag before each frame makes a single write at entry insufficient;
        // everyFrame is never set, yet the tag returns and the action stays unfinished.
        Cat()->SetTag("Untagged");
        Step();
        EXPECT_EQ(Cat()->tag(), "Sleepy");
        EXPECT_FALSE(RunningAction<SetTag>()->finished);
    }
}

TEST_F(SceneObjectActionsTest, AddComponentOnlyLooksTheComponentUp)
{
    Engine::SceneObject* box = Object("Box");
    auto* add = On<AddComponent>(box);
    add->className = Constant<StringParameter>(std::string("StateMachine.StateMachineBehaviour"));
    // Filled beforehand to show that a failed lookup leaves the store as it was, unlike the find
    // actions above, which write null.
    add->store = Holding(box);
    add->OnEnter();
    EXPECT_EQ(add->store->value.Get(), box);
    EXPECT_EQ(box->componentCount(), 1); // the transform alone
    EXPECT_TRUE(add->finished);

    // The box does have this component, so the same action now stores it; the short class name is
    // enough.
    add->className->value = "Transform";
    add->OnEnter();
    EXPECT_EQ(add->store->value.Get(), box->transform());
}

TEST_F(SceneObjectActionsTest, AComponentStandsForItsSceneObject)
{
    Engine::SceneObject* box = Object("Box");
    Engine::SceneObject* lid = Object("Lid");
    auto* active = On<SetActive>(box->transform());
    active->value = Constant<BoolParameter>(false);
    active->OnEnter();
    EXPECT_FALSE(box->activeSelf());

    auto* parent = On<Parent>(lid);
    parent->target = Holding(box->transform());
    parent->OnEnter();
    EXPECT_EQ(lid->parent(), box);
    // An empty target detaches the object instead of counting as a missing input.
    parent->target = Holding(nullptr);
    parent->OnEnter();
    EXPECT_EQ(lid->parent(), nullptr);
}

TEST_F(SceneObjectActionsTest, DestroyAndDestroyChildrenAreCarriedOutAtTheEndOfTheFrame)
{
    Engine::SceneObject* box = Object("Box");
    Engine::SceneObject* first = Object("First", {}, box);
    Engine::SceneObject* second = Object("Second", {}, box);
    second->SetActive(false);
    auto* children = On<DestroyChildren>(box);
    children->OnEnter();
    EXPECT_TRUE(first->IsAlive());
    // The raw pointers must not be touched once the frame has ended, so handles are taken now; a
    // handle turns false when its object is destroyed.
    Engine::Handle<Engine::SceneObject> firstHandle(first), secondHandle(second), boxHandle(box);
    Step();
    EXPECT_FALSE(firstHandle);
    EXPECT_FALSE(secondHandle);
    ASSERT_TRUE(boxHandle);

    auto* destroy = On<Destroy>(box);
    destroy->delay = Constant<FloatParameter>(0.05f);
    destroy->OnEnter();
    // One frame is shorter than the 0.05 s delay, and three more carry it past.
    Step();
    EXPECT_TRUE(boxHandle);
    Frames(3);
    EXPECT_FALSE(boxHandle);
}

TEST_F(SceneObjectActionsTest, MessagesCarryTheSelectedArgumentAndMayRequireAReceiver)
{
    Engine::SceneObject* mother = Object("Mother");
    Engine::SceneObject* kitten = Object("Kitten", {}, mother);
    mother->AddComponent<Purrer>();
    kitten->AddComponent<Purrer>();
    // Fills both an int and a float, so the journal's 3 shows that parameterType chose the
    // argument. It also calls OnEnter, so other options must be set before an action is handed in.
    const auto message = [&]<class A>(A* action, const std::string& method) {
        action->methodName = Constant<StringParameter>(method);
        action->parameterType = MessageParameterType::Int;
        action->intParameter = Constant<IntParameter>(3);
        action->floatParameter = Constant<FloatParameter>(0.5f);
        action->OnEnter();
        return action;
    };
    message(On<SendMessage>(mother), "Purr");
    EXPECT_EQ(Journal(), std::vector<std::string>{"Mother purr 3"});
    Journal().clear();
    // The broadcast reaches the object itself first and then its child, and the order is part of
    // the check.
    message(On<BroadcastMessage>(mother), "Purr");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Mother purr 3", "Kitten purr 3"}));

    message(On<SendMessage>(mother), "Hiss");
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "SendMessage Hiss has no receiver!"));
    log_.Clear();
    auto* quiet = On<SendMessage>(mother);
    quiet->options = MessageOptions::DontRequireReceiver;
    message(quiet, "Hiss");
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(SceneObjectActionsTest, InvokeCallsTheScriptsMethodAfterTheDelayAndThenAtTheRepeatRate)
{
    Engine::SceneObject* cat = Object("Tom");
    cat->AddComponent<Purrer>();
    auto* invoke = Make<Math::Invoke>();
    invoke->sceneObject = Holding(cat);
    invoke->behaviour = "BehaviourTests.Purrer";
    invoke->methodName = "Meow";
    invoke->delay = Constant<FloatParameter>(0.1f);
    invoke->repeatRate = Constant<FloatParameter>(0.5f);
    invoke->OnEnter();
    EXPECT_FALSE(invoke->finished);
    // Meow is due at 0.1 s and again at 0.6 s. Three frames end before the first, nine after it,
    // and 39 after the second but before a third at 1.1 s.
    Frames(3);
    EXPECT_TRUE(Journal().empty());
    Frames(6);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Tom meow"});
    Frames(30);
    EXPECT_EQ(Journal().size(), 2u);

    auto* missing = Make<Math::Invoke>();
    // The script is missing, and so are method and delay; the missing script is what gets
    // reported.
    missing->sceneObject = Holding(Object("Empty"));
    missing->behaviour = "BehaviourTests.Purrer";
    missing->OnEnter();
    EXPECT_FALSE(missing->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "Missing Component! StateMachine.Action.Math.Invoke requires the BehaviourTests.Purrer "
                              "script on the SceneObject. Action disabled!"));
}

TEST_F(SceneObjectActionsTest, ScriptComponentsAreFoundAndSwitchedByClassName)
{
    Engine::SceneObject* mother = Object("Mother");
    Engine::SceneObject* kitten = Object("Kitten", {}, mother);
    Purrer* purrer = kitten->AddComponent<Purrer>();

    auto* inChildren = On<GetComponentInChildren>(mother);
    inChildren->className = Constant<StringParameter>(std::string("BehaviourTests.Purrer"));
    inChildren->store = Holding(nullptr);
    inChildren->OnEnter();
    EXPECT_EQ(inChildren->store->value.Get(), purrer);
    kitten->SetActive(false);
    inChildren->OnEnter();
    EXPECT_EQ(inChildren->store->value.Get(), nullptr); // active descendants only

    // The kitten is still inactive here, so this lookup, unlike the one before, takes inactive
    // objects; it also accepts the name without its namespace.
    auto* enabled = On<Enabled>(kitten);
    enabled->className = Constant<StringParameter>(std::string("Purrer"));
    enabled->value = Constant<BoolParameter>(false);
    enabled->OnEnter();
    EXPECT_FALSE(purrer->enabled());
    EXPECT_EQ(enabled->behaviour.Get(), purrer);

    auto* count = On<GetChildCount>(mother);
    count->store = Constant<IntParameter>(0);
    count->OnEnter();
    // The inactive kitten counts as a child.
    EXPECT_EQ(count->store->value, 1);
    auto* id = On<GetInstanceID>(kitten);
    id->store = Constant<IntParameter>(0);
    id->OnEnter();
    EXPECT_EQ(id->store->value, kitten->GetInstanceID());
}

TEST_F(SceneObjectActionsTest, GraphFilesNameTheActionsAndTheirInheritedFields)
{
    // The strings are registered names and have to stay exact, leading underscores included. The
    // field lists need not be complete: a listed field must exist, while an unlisted one goes
    // unnoticed.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.Find", {"_name", "includeInactive", "store", "everyFrame"}},
        {"StateMachine.Action.FindChild", {"sceneObject", "_name", "includeInactive", "store", "everyFrame"}},
        {"StateMachine.Action.GetComponentInChildren", {"sceneObject", "className", "store", "everyFrame"}},
        {"StateMachine.Action.AddComponent", {"sceneObject", "className", "store"}},
        {"StateMachine.Action.InstantiateRandom", {"originals", "position", "target", "rotation", "store", "everyFrame"}},
        {"StateMachine.Action.SendMessage", {"sceneObject", "methodName", "parameterType", "options", "objectParameter"}},
        {"StateMachine.Action.Math.Invoke", {"sceneObject", "behaviour", "methodName", "delay", "repeatRate"}},
        {"StateMachine.Action.EngineTransform.GetAngularVelocity", {"sceneObject", "target", "responseTime", "store"}},
        {"StateMachine.Action.Rotate", {"sceneObject", "eulerAngles", "space", "deltaTime"}},
        {"StateMachine.Action.Shake", {"sceneObject", "intensity", "decay"}},
        {"StateMachine.Action.GetObjectProperty", {"_object", "component", "property", "storeObj", "storeList"}},
        {"StateMachine.Action.SetProperty", {"sceneObject", "component", "property", "setSystemObject", "everyFrame"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // ASSERT ends the whole test at the first bad name, since asking an invalid type for its
        // properties would only add misleading failures.
        ASSERT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
    // An absent field matters too: these names must not resolve, so registering them later would
    // break this test.
    EXPECT_FALSE(rttr::type::get_by_name("StateMachine.Action.Rotate").get_property("everyFrame").is_valid());
    EXPECT_FALSE(rttr::type::get_by_name("StateMachine.Action.GetObjectProperty").get_property("storeSystemObject").is_valid());
}

} // namespace
