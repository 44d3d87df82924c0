/*
 * Checks how a quality level is picked from a device profile or forced, and what that level then
 * does to the shared settings, the engine's quality values, the cameras and the lights. Wake sets
 * the profile, builds a scene and activates the component, which chooses and applies its level on
 * waking. The chosen level and the effect flags are static members of GameQualitySettings, so they
 * outlive a component and pass from one instance to the next. Tests that need a fresh choice
 * therefore reset that state before waking another instance, while the last test leaves it in
 * place on purpose.
 */
#include "rendering/quality/game_quality_settings.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/render_settings.h"
#include "rendering/imageeffects/reflection_fx.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::AnisotropicFiltering;
using Engine::DepthTextureMode;
using Engine::QualitySettings;
using Engine::RenderingPath;
using Qor::Rendering::GameQualitySettings;
using Qor::Rendering::ReflectionFx;
using Quality = ReflectionFx::Quality;

// The defaults describe a device that reaches level 5. A fill of -1 means that no rate is reported
// and an estimate is used; 0 counts as a reported rate.
struct Device {
    int fill = -1;
    int shaderLevel = 30;
    int cores = 8;
    int videoMemory = 1024;
    int width = 1280;
    int height = 720;
    bool renderTextures = true;
};

// One camera with a planar reflection and one light, listed on a component that wakes on
// the device given.
class GameQualitySettingsTest : public TestSupport::EngineTest {
protected:
    // Reset on both sides of a test, since the static state would otherwise leak in from an
    // earlier test or out to a later one.
    GameQualitySettingsTest() { GameQualitySettings::ResetSharedState(); }
    ~GameQualitySettingsTest() override { GameQualitySettings::ResetSharedState(); }

    static void Use(const Device& device)
    {
        Engine::DeviceProfile profile;
        profile.graphicsPixelFillrate = device.fill;
        profile.graphicsShaderLevel = device.shaderLevel;
        profile.processorCount = device.cores;
        profile.graphicsMemorySize = device.videoMemory;
        profile.screenWidth = device.width;
        profile.screenHeight = device.height;
        profile.supportsRenderTextures = device.renderTextures;
        Engine::SystemInfo::SetProfile(profile);
    }

    // Each call builds a new camera, light and settings object, and the members point at the
    // latest ones. Objects from earlier calls are not destroyed here. With forcedLevel at -1 the
    // device decides.
    GameQualitySettings* Wake(const Device& device, int forcedLevel = -1)
    {
        Use(device);
        camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        reflection = camera->sceneObject()->AddComponent<ReflectionFx>();
        light = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
        Engine::SceneObject* object = Engine::SceneObject::Create("Quality");
        // The lists and the forced level must be in place before activation, because the level is
        // chosen and applied as the component wakes.
        object->SetActive(false);
        auto* settings = object->AddComponent<GameQualitySettings>();
        settings->cameras = {camera};
        settings->lights = {light};
        settings->forcedQualityLevel = forcedLevel;
        object->SetActive(true);
        return settings;
    }

    Engine::Camera* camera = nullptr;
    ReflectionFx* reflection = nullptr;
    Engine::Light* light = nullptr;
};

TEST_F(GameQualitySettingsTest, TheDeviceChoosesTheLevelAndTheLogLineTellsWhy)
{
    struct Case {
        Device device;
        int level;
        const char* line;
    };
    // The need is multiplied by a factor that grows with the level, and the highest level whose
    // product stays below the available rate wins. In the third case the factor 30 gives 937.44,
    // which fits in 2000, while 80 gives 2499.84, which does not, so the level stays at 1. In the
    // last case nothing is below 0, leaving level 0.
    const Case cases[] = {
        // 3000 x 3 x 2; 31.248 x 320 = 9999.4 is below 18000.
        {{-1, 30, 8, 1024, 1280, 720}, 5, "1280x720 need 31.248 has 18000 = Ultra level"},
        // 1000 with two cores, halved for 128 MB; 31.248 x 30 = 937.44 is not below 500.
        {{-1, 5, 2, 128, 1280, 720}, 0, "1280x720 need 31.248 has 500 = VeryLow level"},
        // A reported rate wins over the estimate: 937.44 < 2000, 2499.84 is not.
        {{2000, 50, 8, 1024, 1280, 720}, 1, "1280x720 need 31.248 has 2000 = Low level"},
        {{0, 50, 8, 1024, 1280, 720}, 0, "1280x720 need 31.248 has 0 = VeryLow level"},
    };
    for (const Case& c : cases) {
        // Without the reset, the level kept from the previous case would stand and the new device
        // would not be consulted.
        GameQualitySettings::ResetSharedState();
        // Level 2 is not the expected result of any case, so a match shows that waking really
        // changed the engine's level.
        QualitySettings::SetQualityLevel(2);
        Wake(c.device);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.line;
        EXPECT_EQ(GameQualitySettings::overallQuality, c.level) << c.line;
        EXPECT_TRUE(log_.Contains(Engine::LogType::Log, c.line)) << c.line;
        // The kept engine values are those of the new level.
        EXPECT_EQ(GameQualitySettings::shadowDistance, QualitySettings::levels()[static_cast<std::size_t>(c.level)].shadowDistance);
    }
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

TEST_F(GameQualitySettingsTest, AForcedLevelWinsWhateverTheDevice)
{
    // Two very different devices, many cores with a small screen against one core with a large
    // screen, must both end at 3.
    for (const Device& device : {Device{-1, 50, 16, 4096, 640, 480}, Device{-1, 5, 1, 64, 2560, 1440}}) {
        GameQualitySettings::ResetSharedState();
        Wake(device, 3);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
        EXPECT_EQ(GameQualitySettings::currentRenderingPath, RenderingPath::Forward);
    }
}

TEST_F(GameQualitySettingsTest, ForcingOutsideTheLevelsChoosesFromTheDevice)
{
    GameQualitySettings* settings = Wake({-1, 30, 8, 1024, 1280, 720});
    settings->forcedQualityLevel = -1;
    // Moves the engine off the level 5 chosen on waking, so finding 5 again shows that the invalid
    // value led to a new choice from the device.
    QualitySettings::SetQualityLevel(1);
    settings->ApplyForcedQualitySettings();
    EXPECT_TRUE(log_.Contains("forcedQualityLevel invalid, put it between 0-5, auto-choosing quality level"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);

    // A level in range is applied directly, even though this device would choose 5 by itself.
    settings->forcedQualityLevel = 2;
    settings->ApplyForcedQualitySettings();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    // A level past the last one cannot be forced: the device's level is used, with a warning.
    settings->forcedQualityLevel = 9;
    settings->AutoChooseQualityLevel();
    EXPECT_EQ(GameQualitySettings::overallQuality, 5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "forcedQualityLevel 9"));
}

TEST_F(GameQualitySettingsTest, EachLevelSetsItsPathEffectsAndReflections)
{
    // One row per level, with levels 4 and 5 repeated for a device without render textures. There
    // both kinds of reflection are switched off, but their quality values are still set: level 5
    // gives High and 128 either way.
    struct Expected {
        int level;
        bool renderTextures;
        RenderingPath path;
        DepthTextureMode depth;
        bool bloom, sunShafts, depthOfField, ssao, vignetting;
        bool planar;
        Quality planarQuality;
        bool realtime;
        int realtimeQuality;
    };
    constexpr auto F = RenderingPath::Forward;
    constexpr auto D = RenderingPath::Deferred;
    constexpr auto none = DepthTextureMode::None;
    constexpr auto normals = DepthTextureMode::DepthNormals;
    // Before each level: a low planar quality and a real-time quality of 32, which levels 0
    // to 3 leave as they are.
    const Expected cases[] = {
        {0, true, F, none, false, false, false, false, false, false, Quality::Low, false, 32},
        {1, true, F, none, false, false, false, false, false, false, Quality::Low, false, 32},
        {2, true, F, none, true, false, false, false, false, false, Quality::Low, false, 32},
        {3, true, F, none, true, true, false, false, true, false, Quality::Low, false, 32},
        {4, true, D, normals, true, true, true, true, true, true, Quality::Medium, true, 64},
        {5, true, D, normals, true, true, true, true, true, true, Quality::High, true, 128},
        {4, false, D, normals, true, true, true, true, true, false, Quality::Medium, false, 64},
        {5, false, D, normals, true, true, true, true, true, false, Quality::High, false, 128},
    };
    GameQualitySettings* settings = Wake({});
    const Engine::Color ambient = settings->renderSettingsAmbientLight;
    for (const Expected& e : cases) {
        // Copies the current profile and changes just the render texture support. The component is
        // not woken again, so the level must read this support each time it is applied.
        Engine::DeviceProfile profile = Engine::SystemInfo::Profile();
        profile.supportsRenderTextures = e.renderTextures;
        Engine::SystemInfo::SetProfile(profile);
        // The statics carry over from row to row, so known values are planted first. They tell a
        // level that leaves a value alone from one that sets it: 32 stays at level 3 and becomes
        // 64 at level 4.
        GameQualitySettings::planarReflectionQuality = Quality::Low;
        GameQualitySettings::realtimeReflectionQuality = 32;
        // Red differs from the component's own ambient colour, so the final comparison shows that
        // each level writes it back.
        Engine::RenderSettings::SetAmbientLight({1.0f, 0.0f, 0.0f, 1.0f});

        settings->ApplyCustomQualityLevel(e.level);

        const std::string at = "level " + std::to_string(e.level) + (e.renderTextures ? "" : " without render textures");
        EXPECT_EQ(GameQualitySettings::currentRenderingPath, e.path) << at;
        EXPECT_EQ(GameQualitySettings::currentDepthTextureMode, e.depth) << at;
        EXPECT_EQ(GameQualitySettings::bloom, e.bloom) << at;
        EXPECT_EQ(GameQualitySettings::sunShafts, e.sunShafts) << at;
        EXPECT_EQ(GameQualitySettings::depthOfField, e.depthOfField) << at;
        EXPECT_EQ(GameQualitySettings::ssao, e.ssao) << at;
        EXPECT_EQ(GameQualitySettings::vignetting, e.vignetting) << at;
        EXPECT_EQ(GameQualitySettings::planarReflectionFx, e.planar) << at;
        EXPECT_EQ(GameQualitySettings::planarReflectionQuality, e.planarQuality) << at;
        EXPECT_EQ(GameQualitySettings::realtimeReflection, e.realtime) << at;
        EXPECT_EQ(GameQualitySettings::realtimeReflectionQuality, e.realtimeQuality) << at;
        EXPECT_EQ(Engine::RenderSettings::ambientLight(), ambient) << at;
    }
}

TEST_F(GameQualitySettingsTest, ALevelOutsideTheSixChangesNothing)
{
    // Level 4 is the baseline because it turns on deferred rendering, SSAO and planar reflection
    // and sets 64, so a bad level that fell through to lower settings would show up.
    GameQualitySettings* settings = Wake({}, 4);
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::RenderSettings::SetAmbientLight(red);
    // Covers the first value past the end, one further, and one below the start.
    for (int level : {7, 6, -1}) {
        settings->ApplyCustomQualityLevel(level);
        EXPECT_EQ(GameQualitySettings::currentRenderingPath, RenderingPath::Deferred) << level;
        EXPECT_TRUE(GameQualitySettings::ssao) << level;
        EXPECT_TRUE(GameQualitySettings::planarReflectionFx) << level;
        EXPECT_EQ(GameQualitySettings::realtimeReflectionQuality, 64) << level;
        EXPECT_EQ(Engine::RenderSettings::ambientLight(), red) << level;
    }
}

TEST_F(GameQualitySettingsTest, CamerasAndLightsGetTheLevelsPathDepthReflectionAndShadowStrength)
{
    struct Case {
        int level;
        bool renderTextures;
        RenderingPath path;
        float strength;
        bool reflectionOn;
        Quality quality;
    };
    // Level 2 selects no planar quality, so the Medium in its row is the value already in place
    // after the reset. Shadow strength is 0.75 at levels 4 and 5 and 0.65 at level 2.
    const Case cases[] = {
        {5, true, RenderingPath::Deferred, 0.75f, true, Quality::High},
        {4, false, RenderingPath::Deferred, 0.75f, false, Quality::Medium},
        {2, true, RenderingPath::Forward, 0.65f, false, Quality::Medium},
    };
    for (const Case& c : cases) {
        GameQualitySettings::ResetSharedState();
        Device device;
        device.renderTextures = c.renderTextures;
        Wake(device, c.level);
        EXPECT_EQ(camera->renderingPath, c.path) << c.level;
        EXPECT_EQ(camera->depthTextureMode,
                  c.level >= 4 ? DepthTextureMode::DepthNormals : DepthTextureMode::None)
            << c.level;
        EXPECT_FLOAT_EQ(light->shadowStrength, c.strength) << c.level;
        EXPECT_EQ(reflection->enabled(), c.reflectionOn) << c.level;
        EXPECT_EQ(reflection->QualitySetting(), c.quality) << c.level;
        // The flag is expected even where the reflection is disabled, as in the last two rows.
        EXPECT_TRUE(reflection->updateQuality) << c.level;
    }
}

TEST_F(GameQualitySettingsTest, CamerasAndLightsThatAreGoneAreSkipped)
{
    GameQualitySettings* settings = Wake({});
    // The component's lists still refer to the destroyed camera and light, so both calls below
    // have to pass over dead entries.
    Engine::Object::DestroyImmediate(camera->sceneObject());
    Engine::Object::DestroyImmediate(light->sceneObject());
    settings->InitializeCameraSettings();
    settings->UpdateAllSettings();
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(GameQualitySettingsTest, AtTheChosenLevelTheKeptEngineValuesAreRestored)
{
    // `engine` is the filtering in force before the update and `expected` the one after it. Forced
    // on, the result is ForceEnable at any level. Forced off, a ForceEnable left in the engine
    // falls back by level: Enable at 2, Disable at 1.
    struct Case {
        bool forcedOn;
        AnisotropicFiltering engine;
        int level;
        AnisotropicFiltering expected;
    };
    const Case cases[] = {
        {true, AnisotropicFiltering::Enable, 3, AnisotropicFiltering::ForceEnable},
        {true, AnisotropicFiltering::Disable, 0, AnisotropicFiltering::ForceEnable},
        {false, AnisotropicFiltering::ForceEnable, 2, AnisotropicFiltering::Enable},
        {false, AnisotropicFiltering::ForceEnable, 1, AnisotropicFiltering::Disable},
        // Only the forced-on state is compared: these stay as they are.
        {false, AnisotropicFiltering::Disable, 4, AnisotropicFiltering::Disable},
        {false, AnisotropicFiltering::Enable, 0, AnisotropicFiltering::Enable},
        {true, AnisotropicFiltering::ForceEnable, 0, AnisotropicFiltering::ForceEnable},
    };
    GameQualitySettings* settings = Wake({});
    for (const Case& c : cases) {
        // The engine's level and the kept level are made equal, since it is at the chosen level
        // that the kept values are pushed to the engine rather than replaced.
        QualitySettings::SetQualityLevel(c.level);
        GameQualitySettings::overallQuality = c.level;
        GameQualitySettings::anisotropicFiltering = c.forcedOn;
        GameQualitySettings::shadowDistance = 33.0f;
        GameQualitySettings::masterTextureLimit = 2;
        QualitySettings::SetAnisotropicFiltering(c.engine);

        settings->UpdateGameQuality();

        EXPECT_EQ(QualitySettings::anisotropicFiltering(), c.expected) << c.level << " " << c.forcedOn;
        EXPECT_EQ(QualitySettings::shadowDistance(), 33.0f);
        EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
    }
}

TEST_F(GameQualitySettingsTest, ALaterInstanceKeepsTheChosenLevelUntilALevelChange)
{
    Wake({-1, 30, 8, 1024, 1280, 720});
    ASSERT_EQ(GameQualitySettings::overallQuality, 5);
    const float kept = GameQualitySettings::shadowDistance;
    // The engine is now 10 above the kept distance, so the two outcomes can be told apart: reading
    // again would raise the kept value by 10, while restoring brings the engine back down.
    QualitySettings::SetShadowDistance(kept + 10.0f); // changed behind its back

    // The shared state is deliberately not reset between the two wakes, so this instance finds
    // level 5 already chosen.
    Wake({-1, 30, 8, 1024, 1280, 720}); // a second scene's instance
    EXPECT_EQ(GameQualitySettings::shadowDistance, kept) << "read once, not again";
    EXPECT_EQ(QualitySettings::shadowDistance(), kept) << "and pushed back to the engine";
}

} // namespace
