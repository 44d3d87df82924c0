/*
 * Gives the reflection system the names under which touches, key codes and the input configuration
 * are known to data. Each string is tied to an enum value or a member pointer, and the strings of
 * the configuration types are the ones its JSON uses, such as "positiveKeys" inside an entry of
 * "axes". A C++ member can therefore be renamed freely as long as its string stays, while changing
 * a string cuts off content already written with it.
 */
#include "engine/input/input.h"
#include "engine/input/input_configuration.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialization, before main, so nothing here may depend on a
// running engine. A new KeyCode needs its own row to be known by name. These names are not the key
// names of the configuration: LeftShift here is "left shift" there, which goes through
// Input::KeyFromName. The resolved bindings are not registered, because InputConfiguration
// computes them in OnEnable.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Canceled", TouchPhase::Canceled}});
    // Key codes are authored in graphs by name or number.
    using K = KeyCode;
    Enum<KeyCode>("Engine.KeyCode", {{"None", K::None}, {"Backspace", K::Backspace}, {"Tab", K::Tab},
                                    {"Return", K::Return}, {"Escape", K::Escape}, {"Space", K::Space},
                                    {"Alpha0", K::Alpha0}, {"Alpha1", K::Alpha1}, {"Alpha2", K::Alpha2},
                                    {"Alpha3", K::Alpha3}, {"Alpha4", K::Alpha4}, {"Alpha5", K::Alpha5},
                                    {"Alpha6", K::Alpha6}, {"Alpha7", K::Alpha7}, {"Alpha8", K::Alpha8},
                                    {"Alpha9", K::Alpha9}, {"Backslash", K::Backslash}, {"Caret", K::Caret},
                                    {"A", K::A}, {"B", K::B}, {"C", K::C}, {"D", K::D}, {"E", K::E}, {"F", K::F},
                                    {"G", K::G}, {"H", K::H}, {"I", K::I}, {"J", K::J}, {"K", K::K}, {"L", K::L},
                                    {"M", K::M}, {"N", K::N}, {"O", K::O}, {"P", K::P}, {"Q", K::Q}, {"R", K::R},
                                    {"S", K::S}, {"T", K::T}, {"U", K::U}, {"V", K::V}, {"W", K::W}, {"X", K::X},
                                    {"Y", K::Y}, {"Z", K::Z}, {"UpArrow", K::UpArrow}, {"DownArrow", K::DownArrow},
                                    {"RightArrow", K::RightArrow}, {"LeftArrow", K::LeftArrow},
                                    {"RightShift", K::RightShift}, {"LeftShift", K::LeftShift}});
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
