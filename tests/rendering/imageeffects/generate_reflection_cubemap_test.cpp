/*
 * Follows the cube map of a reflection probe from its first rendering to its hand-over to a
 * material. MakeProbe builds a renderer and a probe that lists it, a step lets the probe start,
 * and Cube() reads which texture the renderer's material then samples. Until something has been
 * rendered, and again once the probe is disabled, that is the static cube map. The size and the
 * real-time switch can come from GameQualitySettings, whose state is shared and therefore has to
 * be reset around each test.
 */
#include "engine/rendering/graphics.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/skybox.h"
#include "reflection_fixture.h"
#include "rendering/imageeffects/generate_reflection_cubemap.h"
#include "rendering/quality/game_quality_settings.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::Rendering::GameQualitySettings;
using Qor::Rendering::GenerateReflectionCubemap;

namespace ReflectionTests {
namespace {

class CubemapTest : public ReflectionTest {
protected:
    void SetUp() override
    {
        ReflectionTest::SetUp();
        // The state is static and outlives a test. A quality level or switch left behind would
        // decide the texture size or the rendering of the next one.
        GameQualitySettings::ResetSharedState();
    }
    void TearDown() override
    {
        GameQualitySettings::ResetSharedState();
        ReflectionTest::TearDown();
    }

    // A probe with one listed renderer, its fields set before the wake.
    GenerateReflectionCubemap* MakeProbe(int textureSize, bool realtime, bool once)
    {
        SceneObject* lit = SceneObject::Create("Lit");
        lit->AddComponent<MeshFilter>()->sharedMesh = Handle<Mesh>(cube);
        renderer = lit->AddComponent<MeshRenderer>();
        // A new material per probe, so a cube texture set in one case is not read back in another.
        renderer->SetSharedMaterial(Material::Create(Shader::Find("Test/CubeLit")));
        SceneObject* object = SceneObject::Create("Probe");
        object->SetActive(false);
        object->transform()->SetPosition({0, 1, 0});
        auto* probe = object->AddComponent<GenerateReflectionCubemap>();
        probe->textureSize = textureSize;
        probe->useRealtimeReflection = realtime;
        probe->runOnlyOnce = once;
        probe->staticCubemap = Handle<Texture>(staticCube);
        probe->renderers.emplace_back(renderer);
        object->SetActive(true);
        return probe;
    }

    Texture* Cube() const { return renderer->sharedMaterial()->GetTexture("_Cube"); }

    // Built while the fixture is constructed, after its base classes and before SetUp runs.
    RenderTexture* staticCube = [] {
        RenderTexture* texture = RenderTexture::Create(8, 8);
        texture->isCubemap = true;
        return texture;
    }();
    MeshRenderer* renderer = nullptr;
};

// A size of 0 takes the quality's: 128 by default, 64 once level 4 is applied.
TEST_F(CubemapTest, TheSizeFollowsTheQualityWhenNoneIsGiven)
{
    struct Case {
        int level; // -1: the defaults
        int size;
    };
    for (const Case c : {Case{-1, 128}, Case{4, 64}}) {
        GameQualitySettings::ResetSharedState();
        if (c.level >= 0) {
            SceneObject* settings = SceneObject::Create("Settings");
            // Kept inactive so that the component does not wake, and the level comes from the
            // explicit call alone.
            settings->SetActive(false);
            settings->AddComponent<GameQualitySettings>()->ApplyCustomQualityLevel(c.level);
        }
        GenerateReflectionCubemap* probe = MakeProbe(0, false, true);
        Step();
        ASSERT_NE(probe->renderTexture(), nullptr);
        EXPECT_EQ(probe->renderTexture()->width(), c.size) << c.level;
        EXPECT_EQ(probe->currentTextureSize(), c.size);
        // Removed at once, so the next case steps with its own probe only.
        Object::DestroyImmediate(probe->sceneObject());
    }
}

// Run once: the cube texture's settings, the disabled cube camera under the probe with its sky,
// six faces rendered, and the renderer's material samples the rendered cube map until the
// probe is disabled.
TEST_F(CubemapTest, OnceAtStartTheCubeMapIsRenderedAndHandedToTheRenderers)
{
    // Pixels are needed to read the faces back further down. They are computed just for the one
    // step that renders, and the switch goes off right after it.
    Graphics::SetCpuPixels(true);
    GenerateReflectionCubemap* probe = MakeProbe(32, false, true);
    // The probe is already awake here, but it renders at its start during the next step, so the
    // colour still arrives in time.
    probe->clearColor = {0, 1, 0, 1};
    EXPECT_EQ(probe->renderTexture(), nullptr); // not before the start
    Step();
    Graphics::SetCpuPixels(false);
    RenderTexture* texture = probe->renderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isCubemap);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_TRUE(texture->useMipMap);
    EXPECT_EQ(texture->filterMode, FilterMode::Trilinear);
    EXPECT_EQ(texture->anisoLevel, 9);
    EXPECT_EQ(Cube(), texture);
    Camera* camera = probe->CubeMapCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->sceneObject()->name(), "CubemapCamera");
    EXPECT_EQ(camera->transform()->parent(), probe->transform());
    // A disabled camera is not drawn along with the scene's cameras, so the faces are rendered
    // when the probe asks for them.
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
    ASSERT_NE(camera->sceneObject()->GetComponent<Skybox>(), nullptr);
    for (int face = 0; face < RenderTexture::faceCount; ++face) // each face cleared to the colour
        EXPECT_EQ(texture->GetPixel(16, 16, face), Color(0, 1, 0, 1)) << face;

    Frames(2); // once means once
    // Two more frames leave the same texture in place, so none was made anew.
    EXPECT_EQ(probe->renderTexture(), texture);
    probe->SetEnabled(false);
    // Disabling puts the static cube map back into the material, so the renderer does not go on
    // sampling the probe's texture.
    EXPECT_EQ(Cube(), staticCube);
}

// Every frame only while the shared real-time switch is on; a new size makes a new texture.
TEST_F(CubemapTest, RealTimeRendersFollowTheSharedSwitch)
{
    // The probe below asks for real-time reflections itself. With the shared switch off that is
    // not enough, and two frames pass without a texture.
    GameQualitySettings::realtimeReflection = false;
    GenerateReflectionCubemap* probe = MakeProbe(16, true, false);
    Frames(2);
    EXPECT_EQ(probe->renderTexture(), nullptr);
    EXPECT_EQ(Cube(), staticCube);

    GameQualitySettings::realtimeReflection = true;
    Step();
    RenderTexture* first = probe->renderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 16);
    // The probe is already running with a 16-pixel texture, so the changed size has to be noticed
    // during a later frame.
    probe->textureSize = 8;
    Step();
    ASSERT_NE(probe->renderTexture(), nullptr);
    EXPECT_EQ(probe->renderTexture()->width(), 8);
    // The material has to follow to the new texture, or it would keep sampling the replaced one.
    EXPECT_EQ(Cube(), probe->renderTexture());

    DeviceProfile profile = SystemInfo::Desktop();
    profile.supportsRenderTextures = false;
    SystemInfo::SetProfile(profile);
    // Holds on to the 8-pixel texture, so that the last check can compare identity after the size
    // has been changed.
    const Handle<RenderTexture> kept(probe->renderTexture());
    probe->textureSize = 4; // without render textures nothing is remade
    Step();
    EXPECT_EQ(probe->renderTexture(), kept.Get());
}

} // namespace
} // namespace ReflectionTests
