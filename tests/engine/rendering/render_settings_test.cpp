/*
 * Checks that the static render settings hand back what they were given: a skybox until null
 * replaces it or it is destroyed, and fog values that outlast a refused mode.
 */
#include "engine/rendering/material.h"
#include "engine/rendering/render_settings.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

class RenderSettingsTest : public TestSupport::EngineTest {};

TEST_F(RenderSettingsTest, TheSkyBoxIsSetAndAnEmptyOneRemovesIt)
{
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    Material* sky = Material::Create(nullptr);
    RenderSettings::SetSkybox(sky);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    RenderSettings::SetSkybox(nullptr);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);

    // Set again so that the destruction, not SetSkybox(nullptr), has to clear the reference.
    RenderSettings::SetSkybox(sky);
    Object::DestroyImmediate(sky);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderSettingsTest, FogKeepsItsSettingsAndRefusesAModeItDoesNotHave)
{
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(50);
    // The cast forces in a value the setter refuses: Linear stays, and the one warning counted
    // below is logged.
    RenderSettings::SetFogMode(static_cast<FogMode>(7));
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
}

} // namespace
