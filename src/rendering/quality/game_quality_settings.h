#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/depth_texture_mode.h"
#include "engine/rendering/light.h"
#include "engine/rendering/rendering_path.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/imageeffects/reflection_fx.h"

#include <vector>

namespace Qor::Rendering {

// Chooses one of six quality levels from the device's pixel fill rate against the screen,
// switches the engine's level to it, and gives the listed cameras and lights what the level
// asks for. The chosen level and what goes with it are shared by every instance in the
// process, so a later scene's instance finds the level already chosen.
class GameQualitySettings : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Cameras that receive the rendering path, depth texture mode and planar reflection settings.
    std::vector<Engine::Handle<Engine::Camera>> cameras;
    // Lights that receive the shadow strength.
    std::vector<Engine::Handle<Engine::Light>> lights;
    // -1 chooses automatically; 0 to 5 forces that level.
    int forcedQualityLevel = -1;
    // The scene's ambient light when the component woke; every level puts it back.
    Engine::Color renderSettingsAmbientLight;

    // The shared state: whether the engine values below were read, the chosen level, the
    // engine values to keep, and what the level switched on.
    static inline bool initializedGameSettings = false;
    static inline int overallQuality = 0;
    static inline float shadowDistance = 0.0f;
    static inline int masterTextureLimit = 0;
    static inline bool anisotropicFiltering = false; // forced on
    static inline int realtimeReflectionQuality = 128;
    static inline ReflectionFx::Quality planarReflectionQuality = ReflectionFx::Quality::Medium;
    // Published for image effects; nothing here reads them.
    static inline bool bloom = true;
    static inline bool sunShafts = true;
    static inline bool depthOfField = true;
    static inline bool ssao = false;
    static inline bool planarReflectionFx = true;
    static inline bool realtimeReflection = true;
    static inline bool vignetting = true;
    static inline Engine::RenderingPath currentRenderingPath = Engine::RenderingPath::VertexLit;
    static inline Engine::DepthTextureMode currentDepthTextureMode = Engine::DepthTextureMode::None;

    // Puts the shared state back to its values before any component ran.
    static void ResetSharedState();

    virtual void ApplyForcedQualitySettings();
    virtual void InitializeCameraSettings();
    // Levels outside 0..5 change nothing.
    virtual void ApplyCustomQualityLevel(int qualityLevel);

    // Chooses the level from the device (the forced level wins when set), logs the choice
    // and applies it.
    void AutoChooseQualityLevel();
    void InitializeQualitySettings(int qualityLevel);
    // Reads the engine's level and its values, once until a level change asks again.
    void InitializeGameSettings();
    void UpdateAllSettings();
    // Moves the engine to the chosen level, or keeps the engine values of the level.
    void UpdateGameQuality();
    void UpdateCameraSettings();

    void Awake() override;
};

} // namespace Qor::Rendering
