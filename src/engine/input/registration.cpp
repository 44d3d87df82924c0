#include "engine/input/input.h"
#include "engine/input/input_configuration.h"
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
    Class<InputAxisSetting>("Engine.InputAxisSetting")
        .Field("name", &InputAxisSetting::name)
        .Field("positiveKeys", &InputAxisSetting::positiveKeys)
        .Field("negativeKeys", &InputAxisSetting::negativeKeys)
        .Field("sensitivity", &InputAxisSetting::sensitivity)
        .Field("gravity", &InputAxisSetting::gravity);
    Class<InputButtonSetting>("Engine.InputButtonSetting")
        .Field("name", &InputButtonSetting::name)
        .Field("keys", &InputButtonSetting::keys);
    Class<InputConfiguration>("Engine.InputConfiguration")
        .Field("axes", &InputConfiguration::axes)
        .Field("buttons", &InputConfiguration::buttons);
}
