/*
 * Registers the billboard component and its two enums with the reflection system, so that its
 * settings can be reached by name. The enums are registered ahead of the class whose fields use
 * them.
 */
#include "engine/reflection/registration.h"
#include "rendering/billboard/billboard.h"

// Each enumerator is paired by hand with its name, so one added to Axis or Constrain stays unknown
// here until it gets an entry too. An axis added there also needs a case in AxisVector, which
// otherwise falls back to up.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    using Qor::Rendering::Billboard;
    Enum<Billboard::Axis>("Qor.Rendering.Billboard.Axis", {{"Up", Billboard::Axis::Up},
                                                           {"Down", Billboard::Axis::Down},
                                                           {"Left", Billboard::Axis::Left},
                                                           {"Right", Billboard::Axis::Right},
                                                           {"Forward", Billboard::Axis::Forward},
                                                           {"Back", Billboard::Axis::Back}});
    Enum<Billboard::Constrain>("Qor.Rendering.Billboard.Constrain", {{"None", Billboard::Constrain::None},
                                                                     {"X", Billboard::Constrain::X},
                                                                     {"Y", Billboard::Constrain::Y},
                                                                     {"Z", Billboard::Constrain::Z}});
    Class<Billboard>("Qor.Rendering.Billboard")
        .Field("target", &Billboard::target)
        .Field("alwaysUseMain", &Billboard::alwaysUseMain)
        .Field("flipForward", &Billboard::flipForward)
        .Field("applyTargetUp", &Billboard::applyTargetUp)
        .Field("axis", &Billboard::axis)
        .Field("constrain", &Billboard::constrain);
}
