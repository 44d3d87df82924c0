#include "engine/reflection/registration.h"
#include "engine/ui/event_system.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    Class<BaseInputModule>("Engine.BaseInputModule");
    Class<PointerInputModule>("Engine.PointerInputModule");
    Class<StandaloneInputModule>("Engine.StandaloneInputModule");
    Class<EventSystem>("Engine.EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}
