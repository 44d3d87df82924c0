/*
 * Checks how the event system derives its drag threshold from the screen density, and how the
 * input module is found, enabled and asked for pointer data. The tests build their own EventSystem
 * objects, and what they check mostly happens as a component is added or enabled, so the order of
 * setup matters. Only the pointer test needs a frame, because queued input takes effect in Step.
 */
#include "device/input/advanced_event_system.h"
#include "device/input/advanced_input_module.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Qor::Input::AdvancedEventSystem;
using Qor::Input::AdvancedInputModule;

namespace {

class AdvancedUiTest : public TestSupport::EngineTest {};

TEST_F(AdvancedUiTest, TheDragThresholdScalesWithTheScreenDensity)
{
    struct Case {
        float dpi;
        int threshold;
    };
    // 8 × dpi ÷ 100, halves to the even neighbour.
    for (const Case c : {Case{320, 26}, Case{160, 13}, Case{100, 8}, Case{31.25f, 2}, Case{43.75f, 4}}) {
        Screen::SetDpi(c.dpi);
        auto* system = SceneObject::Create("EventSystem")->AddComponent<AdvancedEventSystem>();
        EXPECT_EQ(system->pixelDragThreshold, c.threshold) << c.dpi << " dpi";
    }
}

// The reference density is the divisor, so 0 can give no threshold: the call logs an error and
// leaves the 12 as it was.
TEST_F(AdvancedUiTest, AReferenceDensityThatIsNotPositiveKeepsTheThreshold)
{
    auto* system = SceneObject::Create("EventSystem")->AddComponent<AdvancedEventSystem>();
    system->pixelDragThreshold = 12;
    system->referenceDPI = 0;
    system->UpdatePixelDrag();
    EXPECT_EQ(system->pixelDragThreshold, 12);
    EXPECT_TRUE(log_.Contains(LogType::Error, "AdvancedEventSystem: referenceDPI 0 is not positive"));
}

// Adds nothing; it differs from its base only in type, which is enough for Current to pass it
// over.
class DerivedModule : public AdvancedInputModule {};

TEST_F(AdvancedUiTest, CurrentIsTheExactModuleOfTheCurrentSystem)
{
    EXPECT_EQ(AdvancedInputModule::Current(), nullptr);

    SceneObject* plain = SceneObject::Create("Plain");
    plain->AddComponent<EventSystem>();
    plain->AddComponent<StandaloneInputModule>();
    EXPECT_EQ(AdvancedInputModule::Current(), nullptr);
    // Removed at once, since no frame runs here and this system would otherwise still be there
    // beside the next one.
    Object::DestroyImmediate(plain);

    SceneObject* derived = SceneObject::Create("Derived");
    derived->AddComponent<EventSystem>();
    derived->AddComponent<DerivedModule>();
    EXPECT_EQ(AdvancedInputModule::Current(), nullptr);
    Object::DestroyImmediate(derived);

    SceneObject* advanced = SceneObject::Create("Advanced");
    advanced->AddComponent<AdvancedEventSystem>();
    auto* module = advanced->AddComponent<AdvancedInputModule>();
    EXPECT_EQ(AdvancedInputModule::Current(), module);
}

TEST_F(AdvancedUiTest, EnablingTheModuleSetsTheMultiTouchSwitch)
{
    // Created inactive, so that the field can be set before the module is first enabled; the
    // switch is written at that moment.
    SceneObject* object = SceneObject::Create("EventSystem", nullptr, false);
    object->AddComponent<EventSystem>();
    auto* module = object->AddComponent<AdvancedInputModule>();
    module->multiTouchEnabled = false;
    object->SetActive(true);
    EXPECT_FALSE(Input::multiTouchEnabled());
    module->SetEnabled(false);
    module->multiTouchEnabled = true;
    module->SetEnabled(true);
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(AdvancedUiTest, TheLastPointerDataIsPublic)
{
    SceneObject* object = SceneObject::Create("EventSystem");
    object->AddComponent<EventSystem>();
    object->AddComponent<AdvancedInputModule>();
    InputFrame frame;
    frame.touches.resize(1);
    frame.touches[0].fingerId = 0;
    frame.touches[0].position = {40, 60};
    Input::Enqueue(frame);
    Step();
    const PointerEventData* data = AdvancedInputModule::Current()->GetLastPointerEventDataPublic(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->position, Vector2(40, 60));
    EXPECT_EQ(AdvancedInputModule::Current()->GetLastPointerEventDataPublic(PointerEventData::kMouseLeftId), nullptr);
}

} // namespace
