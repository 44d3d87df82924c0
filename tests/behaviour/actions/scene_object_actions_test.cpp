#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/scene_object_find_actions.h"
#include "behaviour/actions/scene_object_state_actions.h"
#include "behaviour/actions/transform_actions.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class SceneObjectActionsTest : public SceneObjectActionTest {
protected:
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
    hidden->SetActive(false);

    const auto find = [&](const std::string& name, bool includeInactive) {
        auto* action = On<FindChild>(box);
        action->_name = Constant<StringParameter>(name);
        action->includeInactive = includeInactive;
        action->store = Holding(nullptr);
        action->OnEnter();
        return Stored(action->store);
    };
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
    closest->OnEnter();
    EXPECT_EQ(Stored(closest->store), nullptr);

    auto* byName = On<FindClosestByName>(self);
    byName->_name = Constant<StringParameter>(std::string("Self"));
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
    const auto* made = dynamic_cast<Engine::SceneObject*>(RunningAction<Instantiate>()->store->Value());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), Engine::Vector3(3, 0, 0));
}

TEST_F(SceneObjectActionsTest, MissingInputsSwitchTheActionOffWithTheirMessages)
{
    Append<Instantiate>();
    auto* active = Append<SetActive>();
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
    add->store = Holding(box);
    add->OnEnter();
    EXPECT_EQ(add->store->value.Get(), box);
    EXPECT_EQ(box->componentCount(), 1); // the transform alone
    EXPECT_TRUE(add->finished);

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
    Engine::Handle<Engine::SceneObject> firstHandle(first), secondHandle(second), boxHandle(box);
    Step();
    EXPECT_FALSE(firstHandle);
    EXPECT_FALSE(secondHandle);
    ASSERT_TRUE(boxHandle);

    auto* destroy = On<Destroy>(box);
    destroy->delay = Constant<FloatParameter>(0.05f);
    destroy->OnEnter();
    Step();
    EXPECT_TRUE(boxHandle);
    Frames(3);
    EXPECT_FALSE(boxHandle);
}

} // namespace
