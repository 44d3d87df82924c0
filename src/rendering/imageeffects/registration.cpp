#include "engine/reflection/registration.h"
#include "rendering/imageeffects/reflection_fx.h"

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    using Qor::Rendering::ReflectionFx;
    Enum<ReflectionFx::Quality>("Qor.Rendering.ReflectionFx.Quality",
                                {{"Low", ReflectionFx::Quality::Low},
                                 {"Medium", ReflectionFx::Quality::Medium},
                                 {"High", ReflectionFx::Quality::High},
                                 {"Ultra", ReflectionFx::Quality::Ultra}});
    Class<ReflectionFx>("Qor.Rendering.ReflectionFx")
        .Field("quality", &ReflectionFx::quality)
        .Field("updateQuality", &ReflectionFx::updateQuality);
}
