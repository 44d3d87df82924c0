/*
 * Checks how component singletons choose, keep, replace and give up their instance, with a strong,
 * a weak and an auto-created kind, and a plain one that is no component. Strong and Weak write
 * their lifecycle callbacks into a shared Journal, which the tests compare in order. SetUp()
 * empties the Journal before each test, and the tests that quit the application put the static
 * shutdown flag back by hand.
 */
#include "foundation/singletons/abstract_singleton.h"
#include "foundation/singletons/component_singleton.h"
#include "foundation/singletons/exceptions.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include "engine/reflection/registration.h"

using namespace Engine;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace SingletonTests {

class Strong : public Qor::ComponentSingleton<Strong> {
    // Names CachedComponent as the reflected base, not the singleton template that the class
    // derives from directly.
    RTTR_ENABLE(Qor::CachedComponent)
protected:
    void OnAwake() override { Journal().push_back("Strong.OnAwake"); }
    void OnInitialized() override { Journal().push_back("Strong.OnInitialized"); }
    void OnStart() override { Journal().push_back("Strong.OnStart"); }
    void OnShutdown() override { Journal().push_back("Strong.OnShutdown"); }
};

class Weak : public Qor::WeakComponentSingleton<Weak> {
    RTTR_ENABLE(Qor::CachedComponent)
protected:
    void OnAwake() override { Journal().push_back("Weak.OnAwake"); }
    void OnInitialized() override { Journal().push_back("Weak.OnInitialized"); }
    void OnShutdown() override { Journal().push_back("Weak.OnShutdown"); }
};

class Auto : public Qor::AutoCreatedComponentSingleton<Auto> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The flags end up on the created object, where the two bits together read as 9.
    std::uint32_t HideFlags() const override { return HideInHierarchy | NotEditable; }
};

class Plain : public Qor::AbstractSingleton<Plain> {
public:
    int value = 3;
};

class SingletonTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Journal().clear(); }
};

TEST_F(SingletonTest, TheFirstToWakeWinsAndTheDuplicateLosesItsObjectSilently)
{
    SceneObject* first = SceneObject::Create("First");
    auto* a = first->AddComponent<Strong>();
    SceneObject* second = SceneObject::Create("Second");
    second->AddComponent<Strong>();
    // Taken before the step, because the raw pointer dangles once the duplicate's object is
    // destroyed, whereas the handle then tests false.
    Handle<SceneObject> duplicate(second);
    Step();
    EXPECT_EQ(Strong::Instance(), a);
    EXPECT_TRUE(Strong::IsInitialized());
    EXPECT_FALSE(duplicate);
    // There is one set of entries only: the duplicate goes without reaching any of these
    // callbacks, OnShutdown included.
    EXPECT_THAT(Journal(), ElementsAre("Strong.OnAwake", "Strong.OnInitialized", "Strong.OnStart"));
    EXPECT_EQ(log_.Messages().size(), 0u);
}

TEST_F(SingletonTest, AStrongSingletonOnAChildKeepsItsWholeRootAcrossLoads)
{
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(root);
    child->AddComponent<Strong>();
    // Watches the root rather than the child that carries Strong, since the whole hierarchy has to
    // survive the load.
    Handle<SceneObject> keep(root);
    SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(keep);
    EXPECT_NE(Strong::Instance(), nullptr);
    // Destroying the root takes the child along, and the singleton has to drop its instance and
    // its initialized state at once, with no step in between.
    Object::DestroyImmediate(root);
    EXPECT_EQ(Strong::Instance(), nullptr);
    EXPECT_FALSE(Strong::IsInitialized());
}

TEST_F(SingletonTest, AWeakSingletonDiesWithItsSceneAndTheNextOneInitializesAgain)
{
    // Each object is created in the scene being loaded, so it belongs to that scene and goes with
    // it.
    SceneManager::RegisterScene("A", [](Scene& s) { SceneObject::Create("W", &s)->AddComponent<Weak>(); });
    SceneManager::RegisterScene("B", [](Scene& s) { SceneObject::Create("W", &s)->AddComponent<Weak>(); });
    SceneManager::LoadScene("A");
    Step();
    Weak* first = Weak::Instance();
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("B");
    Step();
    // Comparing with the first pointer would prove nothing, since a new object may get the freed
    // address. The Journal shows the replacement instead: the old OnShutdown comes before the
    // second OnAwake.
    EXPECT_NE(Weak::Instance(), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("Weak.OnAwake", "Weak.OnInitialized", "Weak.OnShutdown", "Weak.OnAwake",
                                       "Weak.OnInitialized"));
}

TEST_F(SingletonTest, QuittingSkipsShutdownAndSetsTheShutdownFlag)
{
    SceneObject::Create("S")->AddComponent<Strong>();
    Step();
    // Removes the start-up entries, so that the empty Journal below speaks for the quit alone.
    Journal().clear();
    Application::Quit();
    Step();
    EXPECT_TRUE(Qor::CachedComponent::IsApplicationShuttingDown());
    EXPECT_THAT(Journal(), ElementsAre());
    // The flag is static and would otherwise carry over into later tests of the same process.
    Qor::CachedComponent::SetIsApplicationShuttingDown(false);
}

TEST_F(SingletonTest, AnInstanceMadeAfterOneThatWentInAShutdownIsInitializedAnew)
{
    SceneObject::Create("S")->AddComponent<Strong>();
    Step();
    Application::Quit();
    Step();
    // Destroys the old runtime first. Assigning the new one directly would build it while the old
    // one still exists.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    Journal().clear();
    SceneObject::Create("S")->AddComponent<Strong>();
    // No step has run since AddComponent(), so OnAwake and OnInitialized happen inside that call,
    // while OnStart is still to come.
    EXPECT_THAT(Journal(), ElementsAre("Strong.OnAwake", "Strong.OnInitialized"));
}

TEST_F(SingletonTest, AnAutoCreatedSingletonMakesItsNamedHiddenObject)
{
    Auto* a = Auto::Instance();
    ASSERT_NE(a, nullptr);
    // The name is an underscore and the class name, without the "Tests." prefix of the
    // registration.
    EXPECT_EQ(a->sceneObject()->name(), "_Auto");
    EXPECT_EQ(a->sceneObject()->hideFlags(), 9u);
    EXPECT_EQ(Auto::Instance(), a);
    Object::DestroyImmediate(a->sceneObject());
    Auto* b = Auto::Instance();
    ASSERT_NE(b, nullptr) << "a destroyed instance is replaced";
    EXPECT_TRUE(b->IsAlive());
}

TEST_F(SingletonTest, OutsidePlayModeInstanceSearchesTheScene)
{
    SceneObject* object = SceneObject::Create("S", nullptr, false);
    // Has to stand before AddComponent(), so that the component is added outside play mode. It
    // lasts to the end of the test and so covers Instance() too.
    ScopedPlayMode editing(false, true);
    object->AddComponent<Strong>();
    EXPECT_NE(Strong::Instance(), nullptr);
}

TEST_F(SingletonTest, APlainSingletonIsCreatedOnFirstAccess)
{
    Plain* p = Plain::Instance();
    EXPECT_EQ(p->value, 3);
    EXPECT_EQ(Plain::Instance(), p);
}

TEST_F(SingletonTest, CachesAndTheMissingLayoutRectangle)
{
    struct Probe : Qor::CachedComponent {};
    SceneObject* object = SceneObject::Create("P");
    auto* probe = object->AddComponent<Probe>();
    EXPECT_EQ(probe->cachedSceneObject(), object);
    EXPECT_EQ(probe->cachedTransform(), object->transform());
    // A plain scene object has no RectTransform. Asking twice covers the first lookup and the
    // answer given after it, which has to be null as well.
    EXPECT_EQ(probe->cachedRectTransform(), nullptr);
    EXPECT_EQ(probe->cachedRectTransform(), nullptr);
}

TEST(FrameworkExceptions, MessagesAreFixed)
{
    // The constructor's argument does not reach the message.
    EXPECT_STREQ(Qor::EditorOnlyException("anything").what(), "This should only be called in Editor mode.");
    EXPECT_EQ(Qor::PlayingOnlyException("x").Message(), Qor::PlayingOnlyException().Message());
}

} // namespace SingletonTests

// Runs during static initialization, so the types are registered before the first test starts.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<SingletonTests::Strong>("Tests.Strong");
    Class<SingletonTests::Weak>("Tests.Weak");
    Class<SingletonTests::Auto>("Tests.Auto");
}
