/*
 * Holds the fog, ambient light, flare, halo and skybox settings of the current runtime. Each
 * accessor goes through State, which asks Runtime::Current() for its RenderSettingsState service,
 * so the values belong to that runtime and not to a global here, and a current runtime is needed
 * for every call. Setters store what they are given, except SetFogMode, which refuses unknown
 * modes.
 */
#include "engine/rendering/render_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/material.h"

#include <string>

namespace Engine {
namespace {

// The initialisers are what a new state holds. Fog is off but fully set up, so SetFog(true) alone
// gives grey exponential squared fog of density 0.01.
struct RenderSettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;
    float haloStrength = 0.5f;
    // Kept as a handle, not a raw pointer: SetSkybox wraps the material and skybox() resolves it
    // anew at each call.
    Handle<Material> skybox;
};

// Returns a reference because the setters write through it; a copy would lose the change. Looking
// the service up each time lets the accessors follow a change of current runtime.
RenderSettingsState& State() { return Runtime::Current().Service<RenderSettingsState>(); }

} // namespace

bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool enabled) { State().fog = enabled; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { State().fogColor = color; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::SetFogDensity(float density) { State().fogDensity = density; }
float RenderSettings::fogStartDistance() { return State().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { State().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return State().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { State().fogEndDistance = distance; }
FogMode RenderSettings::fogMode() { return State().fogMode; }
void RenderSettings::SetFogMode(FogMode mode)
{
    // A cast can produce a number that is no mode, so the value is compared with each known one,
    // and a refused call leaves the old mode in place. A new enumerator must be added here too, or
    // it will be refused.
    if (mode != FogMode::Linear && mode != FogMode::Exponential && mode != FogMode::ExponentialSquared) {
        Log::Warning("RenderSettings: fog mode " + std::to_string(static_cast<int>(mode)) +
                     " is not a fog mode; it stays " + std::to_string(static_cast<int>(State().fogMode)));
        return;
    }
    State().fogMode = mode;
}
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { State().ambientLight = color; }
float RenderSettings::flareStrength() { return State().flareStrength; }
void RenderSettings::SetFlareStrength(float strength) { State().flareStrength = strength; }
float RenderSettings::flareFadeSpeed() { return State().flareFadeSpeed; }
void RenderSettings::SetFlareFadeSpeed(float speed) { State().flareFadeSpeed = speed; }
float RenderSettings::haloStrength() { return State().haloStrength; }
void RenderSettings::SetHaloStrength(float strength) { State().haloStrength = strength; }
Material* RenderSettings::skybox() { return State().skybox.Get(); }
void RenderSettings::SetSkybox(Material* material) { State().skybox = Handle<Material>(material); }

} // namespace Engine
