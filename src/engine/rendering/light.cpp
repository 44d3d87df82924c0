/*
 * Tracks the enabled lights in a list held by the current runtime, which OnEnable extends and
 * OnDisable shortens. Handles that have gone empty are skipped when the list is read and swept out
 * at the next disable.
 */
#include "engine/rendering/light.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

#include <algorithm>

namespace Engine {
namespace {

struct LightList {
    std::vector<Handle<Light>> enabled;
};

std::vector<Handle<Light>>& Enabled() { return Runtime::Current().Service<LightList>().enabled; }

} // namespace

std::vector<Light*> Light::allLights()
{
    std::vector<Light*> out;
    for (auto& light : Enabled())
        if (light)
            out.push_back(light.Get());
    return out;
}

Vector3 Light::direction() const { return transform()->forward(); }

Color Light::effectiveColor() const
{
    // An intensity of -0.5 gives black; one of 2 doubles the channels, which are not capped at 1.
    const float scale = std::max(intensity, 0.0f);
    return {color.r * scale, color.g * scale, color.b * scale, color.a};
}

void Light::OnEnable() { Enabled().emplace_back(this); }

void Light::OnDisable()
{
    std::erase_if(Enabled(), [this](const Handle<Light>& light) { return !light || light.Get() == this; });
}

} // namespace Engine
