/*
 * Checks how the current event system and its current input module are chosen, and what a module
 * remembers about each pointer. The first two tests create and switch components and read the
 * choice at once, without running a frame. The last one queues input frames and runs a step for
 * each, since pointer data is filled in only when a frame is processed.
 */
#include "engine/ui/event_system.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The using-declaration makes the lookup of pointer data public, so that the test can call it from
// outside the class.
class InspectableModule : public StandaloneInputModule {
public:
    using PointerInputModule::GetLastPointerEventData;
};

class EventSystemTest : public TestSupport::EngineTest {};

TEST_F(EventSystemTest, TheFirstEnabledSystemIsCurrent)
{
    EXPECT_EQ(EventSystem::current(), nullptr);
    auto* first = SceneObject::Create("First")->AddComponent<EventSystem>();
    auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    // Enabling again puts the system behind those already enabled, so the second stays current.
    // The order of enabling decides, not the order of creation.
    first->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), second);
    Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(EventSystem::current(), first);
}

TEST_F(EventSystemTest, TheCurrentModuleIsTheFirstEnabledOneOnTheSystemsObject)
{
    SceneObject* object = SceneObject::Create("EventSystem");
    auto* system = object->AddComponent<EventSystem>();
    EXPECT_EQ(system->currentInputModule(), nullptr);
    auto* first = object->AddComponent<StandaloneInputModule>();
    auto* second = object->AddComponent<StandaloneInputModule>();
    // A module on another object is no candidate for this system, even though it is enabled.
    SceneObject::Create("Elsewhere")->AddComponent<StandaloneInputModule>();
    EXPECT_EQ(system->currentInputModule(), first);
    first->SetEnabled(false);
    EXPECT_EQ(system->currentInputModule(), second);
}

TEST_F(EventSystemTest, TheModuleKeepsTheLastDataOfEachPointer)
{
    SceneObject* object = SceneObject::Create("EventSystem");
    object->AddComponent<EventSystem>();
    auto* module = object->AddComponent<InspectableModule>();

    InputFrame mouse;
    mouse.mousePosition = {100, 50, 0};
    Input::Enqueue(mouse);
    Step();
    // The delta is taken from the previous frame's position: 110 - 100 = 10 and 45 - 50 = -5.
    mouse.mousePosition = {110, 45, 0};
    Input::Enqueue(mouse);
    Step();
    const PointerEventData* pointer = module->GetLastPointerEventData(PointerEventData::kMouseLeftId);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->position, Vector2(110, 45));
    EXPECT_EQ(pointer->delta, Vector2(10, -5));

    InputFrame touch;
    touch.touches.resize(1);
    touch.touches[0].fingerId = 2;
    touch.touches[0].position = {7, 8};
    Input::Enqueue(touch);
    Step();
    ASSERT_NE(module->GetLastPointerEventData(2), nullptr);
    EXPECT_EQ(module->GetLastPointerEventData(2)->position, Vector2(7, 8));
    // Asking for an id that has never touched gives null.
    EXPECT_EQ(module->GetLastPointerEventData(5), nullptr);
}

} // namespace
