/*
 * Binds dotted class names and field names to member pointers of four input classes, so that the
 * reflection system can reach those fields by name.
 */
#include "device/input/advanced_event_system.h"
#include "device/input/advanced_input_module.h"
#include "device/input/arc_ball.h"
#include "device/input/swipe_manager.h"
#include "engine/reflection/registration.h"

// The block runs at static initialization, so it cannot rely on global objects of other source
// files. The strings do not follow a C++ rename; a renamed member keeps its registered name until
// the string is changed too.
RTTR_REGISTRATION
{
    using namespace Qor::Input;
    using Engine::Reflection::Class;
    Class<SwipeManager>("Qor.Input.SwipeManager")
        .Field("minPhoneSwipeDistance", &SwipeManager::minPhoneSwipeDistance)
        .Field("minTabletSwipeDistance", &SwipeManager::minTabletSwipeDistance);
    Class<AdvancedEventSystem>("Qor.Input.AdvancedEventSystem")
        .Field("referenceDPI", &AdvancedEventSystem::referenceDPI)
        .Field("referencePixelDrag", &AdvancedEventSystem::referencePixelDrag);
    Class<AdvancedInputModule>("Qor.Input.AdvancedInputModule")
        .Field("multiTouchEnabled", &AdvancedInputModule::multiTouchEnabled);
    Class<ArcBall>("Qor.Input.ArcBall")
        .Field("damping", &ArcBall::damping)
        .Field("speed", &ArcBall::speed)
        .Field("fixedAxis", &ArcBall::fixedAxis)
        .Field("vDown", &ArcBall::vDown)
        .Field("vDrag", &ArcBall::vDrag)
        .Field("dragging", &ArcBall::dragging)
        .Field("angularVelocity", &ArcBall::angularVelocity);
}
