/*
 * Passes one input per action to the static setters of RenderSettings. The settings are shared by
 * the whole scene, so when two actions set the same one, the later call decides.
 */
#include "behaviour/actions/render_settings_actions.h"

#include "behaviour/actions/material_actions.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_settings.h"

namespace StateMachine::Action {

using Engine::RenderSettings;

void EnableFog::DoWork() { RenderSettings::SetFog(Read(value)); }
void SetFogColor::DoWork() { RenderSettings::SetFogColor(Read(color)); }
void SetFogDensity::DoWork() { RenderSettings::SetFogDensity(Read(density)); }
void SetFogStartDistance::DoWork() { RenderSettings::SetFogStartDistance(Read(startDistance)); }
void SetFogEndDistance::DoWork() { RenderSettings::SetFogEndDistance(Read(endDistance)); }
// The mode is a plain member and not a parameter, so there is nothing to Read.
void SetFogMode::DoWork() { RenderSettings::SetFogMode(mode); }
void SetAmbientLight::DoWork() { RenderSettings::SetAmbientLight(Read(color)); }
void SetFlareStrength::DoWork() { RenderSettings::SetFlareStrength(Read(strength)); }
void SetFlareFadeSpeed::DoWork() { RenderSettings::SetFlareFadeSpeed(Read(speed)); }
void SetHaloStrength::DoWork() { RenderSettings::SetHaloStrength(Read(strength)); }
// An object parameter is not tied to materials, so ObjectOfKind narrows it first.
void SetSkybox::DoWork() { RenderSettings::SetSkybox(ObjectOfKind<Engine::Material>(*this, skybox, "skybox")); }

} // namespace StateMachine::Action
