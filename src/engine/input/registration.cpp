#include "engine/input/input.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Canceled", TouchPhase::Canceled}});
    // Touches are the argument of the touch messages.
    Class<Touch>("Engine.Touch")
        .Field("fingerId", &Touch::fingerId)
        .Field("position", &Touch::position)
        .Field("deltaPosition", &Touch::deltaPosition)
        .Field("deltaTime", &Touch::deltaTime)
        .Field("tapCount", &Touch::tapCount)
        .Field("phase", &Touch::phase);
}
