/*
 * Checks the base class of UI elements: how it shares one UI root, when it resets an element and
 * how it gathers transitions. The shared root is static, so the fixture clears it both before and
 * after a test. A small subclass counts the calls to DoReset. Its instances wake as soon as they
 * are added to an active object, so a test can read the result without a step.
 */
#include "ui/framework/widgets/ui_base.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/ui_root.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/transition/position_transition.h"

#include <gtest/gtest.h>

namespace {

using Qor::Legacy::WidgetExtensions::UI::UIBase;

class CountingElement : public UIBase {
public:
    int resets = 0;
    void DoReset() override { ++resets; }
};

class UIBaseTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        TestSupport::EngineTest::SetUp();
        UIBase::SetRoot(nullptr);
    }
    void TearDown() override
    {
        UIBase::SetRoot(nullptr);
        TestSupport::EngineTest::TearDown();
    }
    Engine::SceneObject* Object(const char* name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The parent is set before a component is added, so an element can look upwards for its
        // root when it wakes.
        if (parent)
            object->transform()->SetParent(parent->transform());
        return object;
    }
};

TEST_F(UIBaseTest, TheFirstElementWakingBelowARootSharesItAndALaterRootDoesNotReplaceIt)
{
    Engine::SceneObject* loose = Object("Loose");
    // With no root above it the element leaves the shared root null, so a later element can still
    // fill it.
    loose->AddComponent<CountingElement>();
    EXPECT_EQ(UIBase::Root(), nullptr);

    Engine::SceneObject* first = Object("Root");
    auto* root = first->AddComponent<Engine::Widgets::UiRoot>();
    Object("Element", first)->AddComponent<CountingElement>();
    EXPECT_EQ(UIBase::Root(), root);

    Engine::SceneObject* second = Object("OtherRoot");
    second->AddComponent<Engine::Widgets::UiRoot>();
    Object("Element", second)->AddComponent<CountingElement>();
    EXPECT_EQ(UIBase::Root(), root);

    // The destruction has taken effect after the next step. The shared root is then null: the
    // second root, still alive, does not move up by itself.
    Engine::SceneObject::Destroy(first);
    Step();
    EXPECT_EQ(UIBase::Root(), nullptr);
}

TEST_F(UIBaseTest, EveryEnableResetsTheElement)
{
    Engine::SceneObject* object = Object("Element");
    auto* element = object->AddComponent<CountingElement>();
    EXPECT_EQ(element->resets, 1);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(element->resets, 2);
}

TEST_F(UIBaseTest, TransitionsAreCollectedOnceFoundAndSearchedAgainWhileThereAreNone)
{
    Engine::SceneObject* object = Object("Element");
    auto* element = object->AddComponent<CountingElement>();
    // An empty result is not kept, so the next call searches again and finds the transition added
    // below.
    EXPECT_TRUE(element->Transitions().empty());

    Engine::SceneObject* hidden = Object("Hidden", object);
    hidden->SetActive(false);
    hidden->AddComponent<Qor::UI::Transition::PositionTransition>();
    // The inactive child is searched too, and this first non-empty result is the one that is kept.
    ASSERT_EQ(element->Transitions().size(), 1u);

    Object("Later", object)->AddComponent<Qor::UI::Transition::PositionTransition>();
    EXPECT_EQ(element->Transitions().size(), 1u);
}

} // namespace
