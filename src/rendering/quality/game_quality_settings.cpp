/*
 * Turns a quality level into engine settings, effect switches, and camera and light values. Awake
 * saves the ambient light, reads the engine's values, applies the engine's present level and then
 * lets AutoChooseQualityLevel settle the final one. UpdateGameQuality brings the engine in line
 * with overallQuality, and InitializeCameraSettings has to follow it, because it copies the shared
 * state to the cameras and lights. That state is static, so a change made through one instance is
 * seen by the others.
 */
#include "rendering/quality/game_quality_settings.h"

#include "device/settings/runtime_quality_settings.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/render_settings.h"

namespace Qor::Rendering {
namespace {

constexpr int highestLevel = 5;

bool IsLevel(int level) { return level >= 0 && level <= highestLevel; }

} // namespace

void GameQualitySettings::ResetSharedState()
{
    // These values repeat the member initialisers in the header, so a changed default has to be
    // changed in both places. Clearing the flag makes the next wake read the engine's values
    // again.
    initializedGameSettings = false;
    overallQuality = 0;
    shadowDistance = 0.0f;
    masterTextureLimit = 0;
    anisotropicFiltering = false;
    realtimeReflectionQuality = 128;
    planarReflectionQuality = ReflectionFx::Quality::Medium;
    bloom = sunShafts = depthOfField = true;
    ssao = false;
    planarReflectionFx = realtimeReflection = vignetting = true;
    currentRenderingPath = Engine::RenderingPath::VertexLit;
    currentDepthTextureMode = Engine::DepthTextureMode::None;
}

void GameQualitySettings::Awake()
{
    CachedComponent::Awake();
    // Must be read before any level is applied: ApplyCustomQualityLevel writes this colour back to
    // the render settings and would otherwise overwrite the scene's light with an unset one.
    renderSettingsAmbientLight = Engine::RenderSettings::ambientLight();
    InitializeGameSettings();
    ApplyCustomQualityLevel(Engine::QualitySettings::GetQualityLevel());
    InitializeCameraSettings();
    AutoChooseQualityLevel();
}

void GameQualitySettings::InitializeGameSettings()
{
    // Later instances skip the read, so values changed in the shared state since then are not
    // replaced by the engine's.
    if (initializedGameSettings)
        return;
    initializedGameSettings = true;
    overallQuality = Engine::QualitySettings::GetQualityLevel();
    shadowDistance = Engine::QualitySettings::shadowDistance();
    masterTextureLimit = Engine::QualitySettings::masterTextureLimit();
    anisotropicFiltering = Engine::QualitySettings::anisotropicFiltering() == Engine::AnisotropicFiltering::ForceEnable;
}

void GameQualitySettings::AutoChooseQualityLevel()
{
    const Platform::QualityLevelChoice choice =
        Platform::QualityLevelChoice::ForDevice(Engine::SystemInfo::graphicsPixelFillrate());
    Engine::Log::Info(choice.Describe(), this);
    // A forced level of 7 is logged and the device's choice used; 3 is taken as it is; -1 or any
    // other negative value means the device's choice, without a warning.
    if (forcedQualityLevel > highestLevel) {
        // Only the levels there are can be forced.
        Engine::Log::Warning("forcedQualityLevel " + std::to_string(forcedQualityLevel) +
                                 " is past the last level; the chosen level is used",
                             this);
        overallQuality = choice.level;
    } else {
        overallQuality = forcedQualityLevel >= 0 ? forcedQualityLevel : choice.level;
    }
    UpdateGameQuality();
    InitializeCameraSettings();
}

void GameQualitySettings::ApplyForcedQualitySettings()
{
    if (!IsLevel(forcedQualityLevel)) {
        Engine::Log::Info("forcedQualityLevel invalid, put it between 0-5, auto-choosing quality level", this);
        AutoChooseQualityLevel();
        return;
    }
    overallQuality = forcedQualityLevel;
    UpdateGameQuality();
    InitializeCameraSettings();
}

// Changes the shared switches and the ambient light only. The engine's level stays, and the
// cameras and lights follow at the next InitializeCameraSettings.
void GameQualitySettings::InitializeQualitySettings(int qualityLevel) { ApplyCustomQualityLevel(qualityLevel); }

void GameQualitySettings::UpdateAllSettings()
{
    UpdateGameQuality();
    InitializeCameraSettings();
}

void GameQualitySettings::UpdateCameraSettings() { InitializeCameraSettings(); }

void GameQualitySettings::UpdateGameQuality()
{
    using Engine::QualitySettings;
    if (QualitySettings::GetQualityLevel() != overallQuality) {
        QualitySettings::SetQualityLevel(overallQuality);
        // Cleared so that InitializeGameSettings below reads again. The shadow distance, texture
        // limit and filtering kept so far belong to the old level and would otherwise be forced
        // onto the new one at the next update.
        initializedGameSettings = false;
        ApplyCustomQualityLevel(overallQuality);
        InitializeGameSettings(); // the new level's engine values
        return;
    }
    if (QualitySettings::shadowDistance() != shadowDistance)
        QualitySettings::SetShadowDistance(shadowDistance);
    if (QualitySettings::masterTextureLimit() != masterTextureLimit)
        QualitySettings::SetMasterTextureLimit(masterTextureLimit);
    // The shared flag knows only forced or not forced, so Enable and Disable both count as not
    // forced and are left alone while the flag is false. When forcing is switched off, level 3
    // goes to Enable and level 1 to Disable.
    const bool forcedOn = QualitySettings::anisotropicFiltering() == Engine::AnisotropicFiltering::ForceEnable;
    if (forcedOn != anisotropicFiltering)
        QualitySettings::SetAnisotropicFiltering(anisotropicFiltering ? Engine::AnisotropicFiltering::ForceEnable
                                                 : overallQuality > 1 ? Engine::AnisotropicFiltering::Enable
                                                                      : Engine::AnisotropicFiltering::Disable);
}

void GameQualitySettings::ApplyCustomQualityLevel(int qualityLevel)
{
    if (!IsLevel(qualityLevel))
        return;
    // Level 3 gives forward rendering with bloom, sun shafts and vignetting, but no depth of
    // field, ambient occlusion or reflections. Level 4 adds those with deferred rendering,
    // reflections only where render textures are supported. Below 4 the two reflection quality
    // values keep what they had, since the reflections are off.
    const bool high = qualityLevel >= 4;
    currentRenderingPath = high ? Engine::RenderingPath::Deferred : Engine::RenderingPath::Forward;
    currentDepthTextureMode = high ? Engine::DepthTextureMode::DepthNormals : Engine::DepthTextureMode::None;
    bloom = qualityLevel >= 2;
    sunShafts = qualityLevel >= 3;
    vignetting = qualityLevel >= 3;
    depthOfField = high;
    ssao = high;
    if (high) {
        const bool textures = Engine::SystemInfo::supportsRenderTextures();
        planarReflectionQuality = qualityLevel == 5 ? ReflectionFx::Quality::High : ReflectionFx::Quality::Medium;
        planarReflectionFx = textures;
        realtimeReflectionQuality = qualityLevel == 5 ? 128 : 64;
        realtimeReflection = textures;
    } else {
        planarReflectionFx = false;
        realtimeReflection = false;
    }
    Engine::RenderSettings::SetAmbientLight(renderSettingsAmbientLight);
}

void GameQualitySettings::InitializeCameraSettings()
{
    for (const Engine::Handle<Engine::Camera>& handle : cameras) {
        Engine::Camera* camera = handle.Get();
        if (!camera)
            continue; // gone with its scene
        camera->renderingPath = currentRenderingPath;
        camera->depthTextureMode = currentDepthTextureMode;
        if (auto* reflection = camera->sceneObject()->GetComponent<ReflectionFx>()) {
            reflection->SetQualitySetting(planarReflectionQuality);
            reflection->SetEnabled(planarReflectionFx);
        }
    }
    // Shadows are stronger under deferred rendering, thus from level 4 up; any other path gets
    // 0.65.
    const float strength = currentRenderingPath == Engine::RenderingPath::Deferred ? 0.75f : 0.65f;
    for (const Engine::Handle<Engine::Light>& handle : lights)
        if (Engine::Light* light = handle.Get())
            light->shadowStrength = strength;
}

} // namespace Qor::Rendering
