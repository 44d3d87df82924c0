/*
 * Runs scene objects through creation, activation, frames, destruction, quitting and copying, and
 * checks which component hooks run and in what order. Recorder components add entries such as
 * "R.Awake" to one shared journal, Step and Frames advance the runtime, and the tests compare the
 * journal, handles or counters with what is expected. Because the journal is shared, it is emptied
 * before a test starts and again inside a test where only the later entries matter.
 */
#include "test_components.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <gmock/gmock.h>

using namespace Engine;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public TestSupport::EngineTest {
protected:
    // The journal outlives a single test, and ElementsAre compares its whole content, so leftovers
    // from an earlier test would fail the next one.
    void SetUp() override { Journal().clear(); }
};

TEST_F(LifecycleTest, HooksRunInOrderOverAnObjectsLife)
{
    Time::SetFixedDeltaTime(1.0f);
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    // On an active object, Awake and OnEnable run inside AddComponent, before any frame. Start
    // waits for the first Step.
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable"));
    Step();
    Object::Destroy(object);
    EXPECT_TRUE(object->IsAlive()) << "a deferred destroy waits for the end of the frame";
    Step();
    // The second Step adds the two teardown hooks but no further Update or LateUpdate: an object
    // marked for destruction is still alive, yet gets no more frame hooks.
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.OnDisable",
                                       "R.OnDestroy"));
}

TEST_F(LifecycleTest, AwakeRunsForDisabledComponentsButEnableAndStartWait)
{
    Time::SetFixedDeltaTime(1.0f);
    SceneObject* object = SceneObject::Create("A", nullptr, false);
    auto* r = object->AddComponent<Recorder>();
    EXPECT_TRUE(Journal().empty()) << "nothing wakes on an inactive object";
    // Disabling the component before the object is activated separates the two conditions.
    // Activation alone brings Awake, while OnEnable and Start also need the component to be
    // enabled.
    r->SetEnabled(false);
    object->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("R.Awake"));
    Step();
    EXPECT_THAT(Journal(), ElementsAre("R.Awake"));
    r->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringAwakeSkipsStartAndFrameHooks)
{
    // The object starts inactive so that onAwake can be set before Awake runs. On an active object
    // AddComponent would already have run it.
    SceneObject* object = SceneObject::Create("A", nullptr, false);
    auto* r = object->AddComponent<Recorder>();
    r->onAwake = [](Recorder& self) { Object::Destroy(self.sceneObject()); };
    Handle<SceneObject> handle(object);
    object->SetActive(true);
    Step();
    EXPECT_FALSE(handle);
    // The destroy requested in Awake is deferred, so activation still goes on to OnEnable. The
    // Step then tears the object down without Start or Update.
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable", "R.OnDestroy"));
}

TEST_F(LifecycleTest, HandlesReadNullOnceDestroyed)
{
    SceneObject* deferred = SceneObject::Create("deferred");
    SceneObject* immediate = SceneObject::Create("immediate");
    SceneObject* child = SceneObject::Create("child");
    child->SetParent(immediate);
    Handle<SceneObject> d(deferred), i(immediate), c(child);
    Handle<Transform> childTransform(child->transform());

    Object::Destroy(deferred);
    Object::Destroy(deferred); // idempotent
    // The immediate form takes effect inside the call and takes the child and its transform along,
    // while the object destroyed twice above stays alive until the next Step.
    Object::DestroyImmediate(immediate);
    EXPECT_TRUE(d);
    EXPECT_FALSE(i);
    EXPECT_FALSE(c) << "children go with their parent";
    EXPECT_FALSE(childTransform);
    Step();
    EXPECT_FALSE(d);
    EXPECT_TRUE(d == nullptr);
    // The handle's target is gone, so Get() returns null here.
    Object::DestroyImmediate(d.Get()); // null is ignored
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime)
{
    SceneObject* object = SceneObject::Create("A");
    Handle<SceneObject> h(object);
    Object::Destroy(object, 0.5f);
    Frames(20, 0.02f); // 0.4 s
    EXPECT_TRUE(h);
    // Twenty frames reach 0.4 s, short of the 0.5 s delay. Six more reach 0.52 s, one frame past
    // the 25 that add up to 0.5 s, so float rounding does not decide the result.
    Frames(6, 0.02f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutASecondAwake)
{
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C");
    child->SetParent(parent);
    child->AddComponent<Recorder>()->label = "C";
    Step();
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own active flag when its parent is switched off, which is why switching
    // the parent on again is enough to enable the child's components.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("C.OnDisable", "C.OnEnable"));
}

TEST_F(LifecycleTest, FrameHooksFollowFirstEnabledOrder)
{
    SceneObject* b = SceneObject::Create("B");
    SceneObject* a = SceneObject::Create("A");
    // The components are added in the order B, A, B2, across two objects. Grouping by object would
    // put B2 right after B, so the expected order shows that the hooks follow the components.
    b->AddComponent<Recorder>()->label = "B";
    a->AddComponent<Recorder>()->label = "A";
    b->AddComponent<Recorder>()->label = "B2";
    Step();
    // The first frame also holds the one-time hooks. Clearing the journal leaves just one ordinary
    // frame to compare, where the Update pass finishes before LateUpdate begins.
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("B.Update", "A.Update", "B2.Update", "B.LateUpdate", "A.LateUpdate",
                                       "B2.LateUpdate"));
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator)
{
    Time::SetFixedDeltaTime(0.02f);
    auto* counter = SceneObject::Create("A")->AddComponent<Counter>();
    Step(0.01f);
    EXPECT_EQ(counter->fixedUpdates, 0);
    Step(0.01f);
    EXPECT_EQ(counter->fixedUpdates, 1);
    // The first two frames add up to 0.02 s and give one fixed step. This 0.05 s holds two more
    // and leaves 0.01 s over, so the count goes from 1 to 3.
    Step(0.05f);
    EXPECT_EQ(counter->fixedUpdates, 3);
    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_EQ(counter->fixedUpdates, 3) << "no physics steps at time scale 0";
    // Update still runs at time scale 0, so the four Steps give four updates.
    EXPECT_EQ(counter->updates, 4);
}

TEST_F(LifecycleTest, AFixedStepMayPrecedeTheFirstUpdateAndStartComesFirst)
{
    Time::SetFixedDeltaTime(0.02f);
    SceneObject::Create("A")->AddComponent<Recorder>()->recordFixedUpdate = true;
    // The frame is exactly one fixed step long, so FixedUpdate runs before Update, and Start has
    // to come before both.
    Step(0.02f);
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheNextComponentRuns)
{
    struct Thrower : ScriptComponent {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    SceneObject::Create("A")->AddComponent<Thrower>();
    // Counter is added after Thrower, so its Update comes later in the frame and is reached only
    // if the exception is caught per component.
    auto* counter = SceneObject::Create("B")->AddComponent<Counter>();
    Step();
    EXPECT_EQ(counter->updates, 1);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "update failed"));
}

TEST_F(LifecycleTest, TimeAdvancesScaledAndUnscaled)
{
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s make 1.0 s of unscaled time and, at scale 0.5, 0.5 s of scaled time.
    Frames(10, 0.1f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 10);
    Step(10.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), Time::maximumDeltaTime(), 1e-6f) << "a long frame is capped";
}

TEST_F(LifecycleTest, QuitRunsQuitHooksThenTearsDown)
{
    auto* r = SceneObject::Create("A")->AddComponent<Recorder>();
    Handle<Recorder> h(r);
    Step();
    Journal().clear();
    // Quit only makes a request: the component is still alive afterwards, and the next Step runs
    // its usual hooks before the quit hook and the teardown.
    Application::Quit();
    EXPECT_TRUE(h);
    Step();
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_FALSE(h);
    EXPECT_THAT(Journal(), ElementsAre("R.Update", "R.LateUpdate", "R.OnApplicationQuit", "R.OnDisable", "R.OnDestroy"))
        << "the quit sequence runs at the end of the frame";
}

TEST_F(LifecycleTest, InstantiateCopiesTheHierarchyAndRemapsInnerReferences)
{
    SceneObject* templ = SceneObject::Create("Template", nullptr, false);
    SceneObject* inner = SceneObject::Create("Inner");
    // Inner becomes inactive through its parent, so the Recorder added to it later does not wake
    // until the template is activated.
    inner->SetParent(templ);
    SceneObject* outside = SceneObject::Create("Outside");
    auto* counter = templ->AddComponent<Counter>();
    counter->value = 7;
    counter->title = "t";
    counter->target = inner;
    auto* rec = inner->AddComponent<Recorder>();
    // The template now refers to its own hierarchy in two ways, to an object and to a component,
    // and both must be remapped in the copy.
    counter->recorder = rec;
    auto* outsideRef = outside->AddComponent<Counter>();
    outsideRef->target = outside;

    EXPECT_TRUE(Journal().empty());
    templ->SetActive(true);
    Journal().clear();
    SceneObject* copy = Instantiate(templ, Vector3(1, 2, 3), Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Template(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    auto* copied = copy->GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->title, "t");
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copied->target.Get(), copy->GetChild(0)) << "a reference into the copy points at the copy";
    EXPECT_EQ(copied->recorder.Get(), copy->GetChild(0)->GetComponent<Recorder>());
    EXPECT_THAT(Journal(), ElementsAre("R.Awake", "R.OnEnable")) << "the copy wakes inside the call";

    SceneObject* second = Instantiate(outside);
    // The copied component referred to its own root object, so the reference must lead to the new
    // root and not back to the source.
    EXPECT_EQ(second->GetComponent<Counter>()->target.Get(), second);
}

} // namespace

namespace {

TEST_F(LifecycleTest, FindObjectsOfTypeWalksTheScenesInHierarchyOrder)
{
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", nullptr, false);
    SceneObject* child = SceneObject::Create("A1");
    child->SetParent(a);
    auto* ra = a->AddComponent<Counter>();
    auto* rb = b->AddComponent<Counter>();
    auto* rc = child->AddComponent<Counter>();
    // The child was created last but comes before B, because the walk goes down through A before
    // it moves to the next root. Without the argument, the inactive B is left out.
    EXPECT_EQ(runtime().FindObjectsOfType<Counter>(true), (std::vector<Counter*>{ra, rc, rb}));
    EXPECT_EQ(runtime().FindObjectsOfType<Counter>(), (std::vector<Counter*>{ra, rc}));
    EXPECT_EQ(runtime().FindObjectOfType<Counter>(), ra);
}

} // namespace
