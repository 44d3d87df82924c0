/*
 * Checks that scene objects stay consistent when component hooks misbehave: when they throw,
 * switch their parent on or off in the middle of an activation change, or add components during
 * destruction. The helper components here cause the trouble, while Recorder writes its hook calls
 * to the Journal and Counter counts updates, which shows what happened to the components around
 * them. The Journal is shared between tests, so the fixture empties it before each one.
 */
#include "test_components.h"

#include "engine/core/scene.h"
#include "engine/reflection/registration.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Engine;
using TestSupport::Journal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

enum class Thrown { Integer, Standard };

// Throws from the chosen hook: a non-standard kind (an int) or a standard exception.
class ThrowingHooks : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    // Name of the one hook that throws; with any other text no hook does. It has to be set before
    // the object is activated, because Awake already compares against it.
    std::string hook;
    Thrown kind = Thrown::Integer;
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    void OnDisable() override { Throw("OnDisable"); }

private:
    // An int does not derive from std::exception, so a handler for standard exceptions alone would
    // miss it and there is no message to log; the runtime_error carries one.
    void Throw(const std::string& h) const
    {
        if (h != hook)
            return;
        if (kind == Thrown::Integer)
            throw 42;
        throw std::runtime_error("hook failed");
    }
};

// Throws without any setup, because on an active object Awake runs inside AddComponent, before the
// caller could set a field.
class AwakeThrower : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    void Awake() override { throw 42; }
};

// Runs a callback from OnDisable or OnDestroy.
class Reactor : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    std::function<void(Reactor&)> onDisable;
    std::function<void(Reactor&)> onDestroy;
    void OnDisable() override
    {
        // The callback is emptied before it runs, so it runs once at most. A callback that
        // reactivates its own branch would otherwise be called again by every later OnDisable.
        if (auto f = std::exchange(onDisable, nullptr))
            f(*this);
    }
    void OnDestroy() override
    {
        if (onDestroy)
            onDestroy(*this);
    }
};

class ActivationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Journal().clear(); }

    // Every component's enable state agrees with its object's state and its own flag.
    static void ExpectConsistent(SceneObject* root)
    {
        root->VisitDepthFirst(true, [](const SceneObject& o) {
            for (Component* c : o.components()) {
                // Components that have not awoken are left out, such as those on an object that
                // never became active.
                if (c->hasAwoken()) {
                    EXPECT_EQ(c->isActiveAndEnabled(), o.activeInHierarchy() && c->enabled())
                        << o.name() << " activeInHierarchy " << o.activeInHierarchy();
                }
            }
            return true;
        });
    }
};

struct HookCase {
    const char* name;
    std::string hook;
    Thrown kind;
    std::string logged;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in its
// messages instead of the raw bytes.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class ThrowingHookTest : public ActivationTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ThrowingHookTest, IsLoggedWithItsComponentAndTheRestOfTheObjectGoesOn)
{
    const HookCase& c = GetParam();
    // Created inactive, so that hook and kind are in place before Awake runs.
    SceneObject* object = SceneObject::Create("Thrower", nullptr, false);
    auto* thrower = object->AddComponent<ThrowingHooks>();
    thrower->hook = c.hook;
    thrower->kind = c.kind;
    // Added after the thrower, so its journal entries show that a throw does not keep later
    // components from their hooks.
    object->AddComponent<Recorder>();

    EXPECT_NO_THROW(object->SetActive(true));
    EXPECT_NO_THROW(object->SetActive(false));
    // The same three entries are expected whichever hook throws, each exactly once.
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable"));
    ASSERT_TRUE(log_.Contains(LogType::Exception, c.logged));
    // An exception is logged with the throwing component's id as its context, not with that of the
    // object or the Recorder.
    for (const LogMessage& m : log_.Messages()) {
        if (m.type == LogType::Exception) {
            EXPECT_EQ(m.contextInstanceId, thrower->GetInstanceID());
        }
    }

}

TEST_F(ActivationTest, AComponentAddedToAnActiveObjectKeepsItsThrowingAwakeInside)
{
    SceneObject* object = SceneObject::Create("Host");
    AwakeThrower* thrower = nullptr;
    // The assignment sits inside the macro so that the pointer stays null if the exception escapes
    // from AddComponent.
    EXPECT_NO_THROW(thrower = object->AddComponent<AwakeThrower>());
    ASSERT_NE(thrower, nullptr);
    EXPECT_TRUE(thrower->isActiveAndEnabled()) << "enable follows the failed wake";
    EXPECT_TRUE(log_.Contains(LogType::Exception, "unknown exception"));
    // The object still takes components after the failure and wakes them at once.
    object->AddComponent<Recorder>();
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable"));
}

INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingHookTest,
                         ::testing::Values(HookCase{"AwakeInt", "Awake", Thrown::Integer, "unknown exception"},
                                           HookCase{"AwakeStd", "Awake", Thrown::Standard, "hook failed"},
                                           HookCase{"OnEnableInt", "OnEnable", Thrown::Integer, "unknown exception"},
                                           HookCase{"OnDisableInt", "OnDisable", Thrown::Integer,
                                                    "unknown exception"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ActivationTest, AChildReactivatingItsParentWhileItIsSwitchedOffLeavesAConsistentState)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    first->SetParent(parent);
    second->SetParent(parent);
    parent->AddComponent<Counter>();
    // Runs in the middle of the parent's deactivation: the inner SetActive(true) finishes before
    // the outer SetActive(false) has dealt with every child.
    first->AddComponent<Reactor>()->onDisable = [parent](Reactor&) { parent->SetActive(true); };
    auto* sibling = second->AddComponent<Counter>();
    // Gives the sibling one update as a baseline, so that the second one below proves it still
    // runs.
    Step();
    ASSERT_EQ(sibling->updates, 1);

    parent->SetActive(false);

    // The inner call is the later request, so it decides the final state even though the outer
    // call returns last.
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_TRUE(second->activeInHierarchy());
    ExpectConsistent(parent);
    Step();
    EXPECT_EQ(sibling->updates, 2) << "the sibling after the reactivating child keeps running";
}

TEST_F(ActivationTest, AParentSwitchedOffByAChildsEnableStaysOffThroughout)
{
    SceneObject* parent = SceneObject::Create("Parent", nullptr, false);
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    first->SetParent(parent);
    second->SetParent(parent);
    auto* reactor = first->AddComponent<Reactor>();
    auto* sibling = second->AddComponent<Recorder>();
    // Switches the parent off while the parent's own activation is still going through its
    // children. Its OnEnable replaces the one inherited from Recorder, so enabling it leaves no
    // journal entry.
    struct Switcher : Recorder {
        void OnEnable() override { sceneObject()->parent()->SetActive(false); }
    };
    first->AddComponent<Switcher>();

    parent->SetActive(true);

    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(second->activeInHierarchy());
    // Reactor sits on the same object ahead of Switcher and must end up disabled as well, although
    // the outer call asked for activation.
    EXPECT_FALSE(reactor->isActiveAndEnabled());
    EXPECT_FALSE(sibling->hasAwoken()) << "the sibling never became active";
    ExpectConsistent(parent);
}

struct DestroyCase {
    const char* name;
    bool immediate;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class AddDuringDestroyTest : public ActivationTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(AddDuringDestroyTest, IsRefusedWithAWarning)
{
    SceneObject* object = SceneObject::Create("Dying");
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(object);
    // Neither null nor usable: a null pointer afterwards proves that the callback ran and
    // AddComponent returned null. The value is only compared, never dereferenced.
    Recorder* added = reinterpret_cast<Recorder*>(1);
    Recorder* addedToChild = reinterpret_cast<Recorder*>(1);
    object->AddComponent<Reactor>()->onDestroy = [&](Reactor& self) {
        added = self.sceneObject()->AddComponent<Recorder>();
        addedToChild = child->AddComponent<Recorder>();
    };
    // Becomes empty when the object is destroyed, so the test can ask about the object without
    // touching the pointer itself.
    Handle<SceneObject> handle(object);

    if (GetParam().immediate) {
        Object::DestroyImmediate(object);
    } else {
        Object::Destroy(object);
        // Destroy only marks the object; the destruction with its OnDestroy callback takes place
        // during this step.
        Step();
    }

    EXPECT_FALSE(handle);
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(addedToChild, nullptr) << "the child goes with its parent";
    EXPECT_TRUE(Journal().empty()) << "no hook ran for the refused components";
    EXPECT_TRUE(log_.Contains(LogType::Warning, "which is being destroyed"));
}

INSTANTIATE_TEST_SUITE_P(Destroys, AddDuringDestroyTest,
                         ::testing::Values(DestroyCase{"Immediate", true}, DestroyCase{"Deferred", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ActivationTest, AComponentDestroyedAloneLeavesItsObjectOpenToNewComponents)
{
    SceneObject* object = SceneObject::Create("Host");
    Recorder* added = nullptr;
    auto* reactor = object->AddComponent<Reactor>();
    // Only the component is being destroyed and its object lives on, so the same call that is
    // refused in the test above succeeds here and wakes the Recorder at once.
    reactor->onDestroy = [&](Reactor& self) { added = self.sceneObject()->AddComponent<Recorder>(); };
    Object::DestroyImmediate(reactor);
    ASSERT_NE(added, nullptr);
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable"));
}

} // namespace

// Runs during static initialisation, before any test, and gives the helper components the type
// names that reflection knows them by.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<ThrowingHooks>("Tests.ThrowingHooks");
    Class<AwakeThrower>("Tests.AwakeThrower");
    Class<Reactor>("Tests.Reactor");
}
