#include "rendering/imageeffects/reflection_fx.h"

namespace Qor::Rendering {

void ReflectionFx::SetQualitySetting(Quality value)
{
    quality = value;
    updateQuality = true;
}

float ReflectionFx::TextureScale(Quality value)
{
    switch (value) {
    case Quality::Low: return 0.25f;
    case Quality::Medium: return 0.5f;
    case Quality::High: return 0.75f;
    case Quality::Ultra: return 1.0f;
    }
    return 0.5f;
}

} // namespace Qor::Rendering
