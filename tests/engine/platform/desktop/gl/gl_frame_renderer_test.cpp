#include "engine/platform/desktop/gl/gl_frame_renderer.h"
#include "engine/platform/desktop/window_backend.h"

#include "../../../ui/ui_fixture.h"
#include "support/gl_display.h"

#include "engine/core/frame_phase.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/light.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/ui/canvas.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int width = 64;
constexpr int height = 48;

// The desktop backend in a hidden window of a fixed size, drawing each frame through the GL
// renderer, and a camera that shows one world unit as one pixel: world (0, 0) is the
// screen's centre.
class GlFrameRendererTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        if (const std::string problem = TestSupport::GlDisplay::Ensure(); !problem.empty())
            GTEST_SKIP() << "no display for a GL window: " << problem;
        // The window's renderer, as it makes it, kept within reach of the test.
        Desktop::SetFrameRendererFactory([this] {
            auto made = std::make_unique<Desktop::GlFrameRenderer>();
            renderer_ = made.get();
            return made;
        });
        Desktop::WindowRunOptions options;
        options.window.width = width;
        options.window.height = height;
        options.window.hidden = true;
        options.window.vsync = false;
        backend_.emplace(runtime(), options);
        MEWSLY_SKIP_WITHOUT_GL_WINDOW(*backend_);
        ASSERT_NE(renderer_, nullptr);
        // Read after the window's renderer drew, before the swap.
        runtime().AddPhaseHook(FramePhase::Render, [this] { pixels_ = backend_->window().ReadPixels(); });
        camera_ = MakeCamera("Main Camera", {0.2f, 0.4f, 0.6f, 1.0f}, 0.0f);
    }
    void TearDown() override
    {
        backend_.reset();
        Desktop::SetFrameRendererFactory([] { return std::make_unique<Desktop::GlFrameRenderer>(); });
    }

    Camera* MakeCamera(const std::string& name, const Color& background, float depth)
    {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = height / 2.0f;
        camera->backgroundColor = background;
        camera->depth = depth;
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        return camera;
    }

    // A quad of the size around the position in front of the camera, facing it or facing away.
    MeshRenderer* MakeQuad(const std::string& name, Vector3 centre, Vector2 size, Material* material, bool facingCamera = true)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(centre);
        auto* mesh = DataAsset::Create<Mesh>();
        const float x = size.x / 2.0f, y = size.y / 2.0f;
        mesh->SetVertices({{-x, -y, 0.0f}, {x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        const Vector3 normal = facingCamera ? Vector3(0.0f, 0.0f, -1.0f) : Vector3(0.0f, 0.0f, 1.0f);
        mesh->SetNormals({normal, normal, normal, normal});
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    static Material* Coloured(const Color& color, const std::string& shader = "Mewsly/Unlit/Color")
    {
        Material* material = Material::Create(Shader::Find(shader));
        material->SetColor("_Color", color);
        return material;
    }

    // An overlay canvas over the whole screen.
    Canvas* MakeCanvas()
    {
        return MakeRect("Canvas", nullptr)->sceneObject()->AddComponent<Canvas>();
    }
    // An image of the size centred on the screen pixel.
    Image* MakeImage(Canvas* canvas, Vector2 centre, Vector2 size, const Color& color)
    {
        const Vector2 offset{centre.x - width / 2.0f, centre.y - height / 2.0f};
        auto* image = MakeRect("Image", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset})
                          ->sceneObject()
                          ->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // One frame of the window.
    void Draw() { backend_->Frame(); }
    // The drawn pixel, x and y from the bottom left.
    Color32 At(int x, int y) const { return pixels_[static_cast<std::size_t>((height - 1 - y) * width + x)]; }

    static ::testing::AssertionResult Near(const Color32& actual, const Color32& expected, int tolerance = 2)
    {
        const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
        if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
            off(actual.a, expected.a))
            return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                                 << ", " << int(actual.a) << ") is not near (" << int(expected.r) << ", "
                                                 << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
        return ::testing::AssertionSuccess();
    }

    std::optional<Desktop::WindowBackend> backend_;
    Desktop::GlFrameRenderer* renderer_ = nullptr;
    Camera* camera_ = nullptr;
    std::vector<Color32> pixels_;
};

// The camera's clear colour, an unlit quad over it, an opaque canvas image, and a
// half-transparent one blended over the quad and over the clear colour.
TEST_F(GlFrameRendererTest, AFrameShowsTheClearColourTheQuadAndTheCanvasImagesBlended)
{
    MakeQuad("Quad", {0.0f, 0.0f, 0.0f}, {32.0f, 24.0f}, Coloured(Color::red)); // pixels 16..48 x 12..36
    Canvas* canvas = MakeCanvas();
    MakeImage(canvas, {8.0f, 40.0f}, {8.0f, 8.0f}, Color::green);              // 4..12 x 36..44
    MakeImage(canvas, {52.0f, 38.0f}, {24.0f, 16.0f}, {0.0f, 0.0f, 1.0f, 0.5f}); // 40..64 x 30..46
    Draw();

    EXPECT_TRUE(Near(At(4, 4), {51, 102, 153, 255}));    // the clear colour
    EXPECT_TRUE(Near(At(24, 20), {255, 0, 0, 255}));     // the quad
    EXPECT_TRUE(Near(At(8, 40), {0, 255, 0, 255}));      // the opaque image
    EXPECT_TRUE(Near(At(44, 33), {128, 0, 128, 255}));   // half blue over the quad
    EXPECT_TRUE(Near(At(56, 42), {25, 51, 204, 255}));   // half blue over the clear colour
    // Edges fall where the geometry says.
    EXPECT_TRUE(Near(At(15, 20), {51, 102, 153, 255}));
    EXPECT_TRUE(Near(At(16, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(39, 33), {255, 0, 0, 255}));
    EXPECT_GE(renderer_->drawCalls(), 3);
}

const Color32 clearColour{51, 102, 153, 255};

// A second camera of a higher depth draws over the right half after the first: what it
// clears follows its clear flags, and each camera draws only the layers of its mask.
class GlCameraClearTest : public GlFrameRendererTest, public ::testing::WithParamInterface<CameraClearFlags> {};

TEST_P(GlCameraClearTest, ALaterCameraClearsItsViewportAsItsFlagsSayAndDrawsItsLayers)
{
    camera_->cullingMask = ~(1 << 4);
    Camera* right = MakeCamera("Right", {1.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    right->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right->transform()->SetPosition({16.0f, 0.0f, -10.0f}); // world to pixels as the first camera
    right->cullingMask = ~(1 << 3);
    right->clearFlags = GetParam();
    MakeQuad("Green", {16.0f, 0.0f, 0.0f}, {8.0f, 8.0f}, Coloured(Color::green))->sceneObject()->SetLayer(3); // 44..52
    MakeQuad("Blue", {24.0f, 16.0f, 0.0f}, {4.0f, 4.0f}, Coloured(Color::blue))->sceneObject()->SetLayer(4); // 54..58 x 38..42
    Draw();

    const bool cleared = GetParam() == CameraClearFlags::SolidColor || GetParam() == CameraClearFlags::Skybox;
    const Color32 yellow{255, 255, 0, 255};
    EXPECT_TRUE(Near(At(8, 24), clearColour));
    EXPECT_TRUE(Near(At(48, 24), cleared ? yellow : Color32{0, 255, 0, 255})); // the first camera's green stays uncleared
    EXPECT_TRUE(Near(At(60, 30), cleared ? yellow : clearColour));
    EXPECT_TRUE(Near(At(56, 40), {0, 0, 255, 255})); // only the right camera draws layer 4
    EXPECT_TRUE(Near(At(28, 24), clearColour));     // left of its viewport
}

INSTANTIATE_TEST_SUITE_P(Flags, GlCameraClearTest,
                         ::testing::Values(CameraClearFlags::SolidColor, CameraClearFlags::Skybox, CameraClearFlags::Depth,
                                           CameraClearFlags::Nothing));

// Transparent geometry blends in sorting order, then from far to near; its depth does not
// hide what sorts after it.
TEST_F(GlFrameRendererTest, TransparentQuadsBlendBySortingOrderThenDistance)
{
    struct Case {
        const char* name;
        int redOrder, blueOrder;
        Color32 expected; // red is farther than blue
    };
    // Over the clear colour c: first x, then y: y/2 + (x/2 + c/2)/2.
    const Case cases[] = {
        {"red after blue by order", 1, 0, {140, 25, 102, 255}},
        {"blue after red by order", 0, 1, {76, 25, 166, 255}},
        {"far red first", 0, 0, {76, 25, 166, 255}},
    };
    MeshRenderer* red = MakeQuad("Red", {0.0f, 0.0f, 5.0f}, {16.0f, 16.0f}, Coloured({1.0f, 0.0f, 0.0f, 0.5f}));
    MeshRenderer* blue = MakeQuad("Blue", {0.0f, 0.0f, 0.0f}, {16.0f, 16.0f}, Coloured({0.0f, 0.0f, 1.0f, 0.5f}));
    for (const Case& c : cases) {
        red->sortingOrder = c.redOrder;
        blue->sortingOrder = c.blueOrder;
        Draw();
        EXPECT_TRUE(Near(At(32, 24), c.expected, 3)) << c.name;
    }
}

// The lit program lights by the ambient light and the scene's directional lights; a shader
// name without a program draws unlit, with one warning however often it is drawn.
TEST_F(GlFrameRendererTest, LitQuadsAreShadedByTheLightsAndUnknownShadersDrawUnlitWithOneWarning)
{
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
    auto* light = SceneObject::Create("Sun")->AddComponent<Light>(); // shines along +z, at the camera's view
    light->intensity = 0.5f;
    MakeQuad("Facing", {-16.0f, 0.0f, 0.0f}, {8.0f, 8.0f}, Coloured(Color::white, "Mewsly/Lit"));
    MakeQuad("Away", {0.0f, 0.0f, 0.0f}, {8.0f, 8.0f}, Coloured(Color::white, "Mewsly/Lit"), false);
    MakeQuad("Blurred", {16.0f, 0.0f, 0.0f}, {8.0f, 8.0f}, Material::Create(Shader::Find("Hidden/BlurEffectConeTap")));
    MakeQuad("Blurred too", {16.0f, 16.0f, 0.0f}, {4.0f, 4.0f}, Material::Create(Shader::Find("Hidden/BlurEffectConeTap")));
    Draw();
    Draw();

    EXPECT_TRUE(Near(At(16, 24), {178, 178, 178, 255})); // 0.2 + 0.5
    EXPECT_TRUE(Near(At(32, 24), {51, 51, 51, 255}));    // the ambient light alone
    EXPECT_TRUE(Near(At(48, 24), {255, 255, 255, 255}));
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains("the shader 'Hidden/BlurEffectConeTap' has no desktop program; it is drawn unlit"));

    light->sceneObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At(16, 24), {51, 51, 51, 255}));
}

// A texture's pixels are drawn as they were last applied; the GL resources of meshes and
// textures go once their objects have died.
TEST_F(GlFrameRendererTest, TexturesFollowApplyAndResourcesGoWithTheirObjects)
{
    Texture2D* texture = Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, Color::green);
    texture->Apply();
    Material* material = Coloured(Color::white, "Mewsly/Unlit/Texture");
    material->SetMainTexture(texture);
    MeshRenderer* quad = MakeQuad("Textured", {0.0f, 0.0f, 0.0f}, {16.0f, 16.0f}, material);
    Draw();
    EXPECT_TRUE(Near(At(32, 24), {0, 255, 0, 255}));
    EXPECT_EQ(renderer_->cachedMeshes(), 1u);
    EXPECT_EQ(renderer_->cachedTextures(), 1u);

    texture->SetPixel(0, 0, Color::blue);
    Draw();
    EXPECT_TRUE(Near(At(32, 24), {0, 255, 0, 255})); // not applied yet
    texture->Apply();
    Draw();
    EXPECT_TRUE(Near(At(32, 24), {0, 0, 255, 255}));

    Object::Destroy(quad->sceneObject()->GetComponent<MeshFilter>()->sharedMesh.Get());
    Object::Destroy(texture);
    Draw();
    Draw();
    EXPECT_EQ(renderer_->cachedMeshes(), 0u);
    EXPECT_EQ(renderer_->cachedTextures(), 0u);
}

// A rect mask cuts the images below it to its rectangle through the scissor.
TEST_F(GlFrameRendererTest, RectMasksClipTheImagesBelowThem)
{
    Canvas* canvas = MakeCanvas();
    auto* mask = MakeRect("Mask", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {32.0f, 48.0f}, {-16.0f, 0.0f}});
    mask->sceneObject()->AddComponent<RectMask>(); // pixels 0..32
    auto* image = MakeRect("Masked", mask, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {32.0f, 16.0f}, {16.0f, 0.0f}})
                      ->sceneObject()
                      ->AddComponent<Image>(); // pixels 16..48 x 16..32
    image->SetColor(Color::green);
    Draw();

    EXPECT_TRUE(Near(At(20, 24), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(31, 24), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(33, 24), clearColour));
    EXPECT_TRUE(Near(At(44, 24), clearColour));
}

// Particles draw as quads of their size facing the camera, in their colour times the
// material's, blended.
TEST_F(GlFrameRendererTest, ParticlesDrawAsCameraFacingQuads)
{
    SceneObject* object = SceneObject::Create("Sparks");
    object->transform()->SetPosition({-16.0f, 0.0f, 0.0f});
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    object->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(Coloured({1.0f, 1.0f, 0.0f, 1.0f}));
    Particle solid;
    solid.size = 8.0f;
    Particle faint;
    faint.position = {24.0f, 0.0f, 0.0f};
    faint.size = 8.0f;
    faint.color = {1.0f, 1.0f, 1.0f, 0.5f};
    system->SetParticles({solid, faint});
    Draw();

    EXPECT_TRUE(Near(At(16, 24), {255, 255, 0, 255}));   // pixels 12..20
    EXPECT_TRUE(Near(At(10, 24), clearColour));
    EXPECT_TRUE(Near(At(40, 24), {153, 178, 76, 255})); // half yellow over the clear colour
}

// Text draws its glyphs' bitmaps from the atlas, not its glyphs' boxes: an "O" is a ring
// around the clear colour, with a shadow (which repeats the text's quads) as without.
class GlTextTest : public GlFrameRendererTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GlTextTest, TextDrawsTheGlyphsOfItsFont)
{
    Canvas* canvas = MakeCanvas();
    auto* label = MakeRect("Label", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64.0f, 48.0f}, {}})
                      ->sceneObject()
                      ->AddComponent<UIText>();
    label->SetFontName("DejaVuSans");
    label->SetFontSize(32);
    label->SetColor(Color::white);
    label->SetText("O");
    if (GetParam())
        label->sceneObject()->AddComponent<Shadow>();
    Draw();

    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).r > 200 && At(x, y).g > 200) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    ASSERT_GT(x1 - x0, 10) << "no glyph drawn";
    ASSERT_GT(y1 - y0, 10);
    EXPECT_TRUE(Near(At((x0 + x1) / 2, (y0 + y1) / 2), clearColour, 6)); // the hole
    // The ring all round, each side where the glyph's bitmap has it.
    EXPECT_GT(At(x0 + 1, (y0 + y1) / 2).r, 150);
    EXPECT_GT(At(x1 - 1, (y0 + y1) / 2).r, 150);
    EXPECT_GT(At((x0 + x1) / 2, y0 + 1).r, 150);
    EXPECT_GT(At((x0 + x1) / 2, y1 - 1).r, 150);
    // Nothing but the ring (and its shadow) inside its box: no glyph box filled.
    EXPECT_TRUE(Near(At(x0 + 1, y0 + 1), clearColour, 40));
}

INSTANTIATE_TEST_SUITE_P(Shadowed, GlTextTest, ::testing::Bool());

// The passes Graphics recorded in a frame run once on the GPU, those from a picture only: a
// render texture no pass drew into (as a camera's image, which is recorded, not rasterized,
// and in CPU-pixel mode keeps only its clear colour) is not painted over the scene.
class GlRecordedPassTest : public GlFrameRendererTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GlRecordedPassTest, TheFramesRecordedPassesRunOnceOnTheGpuFromPicturesOnly)
{
    Graphics::SetCpuPixels(GetParam());
    Texture2D* picture = Texture2D::Create(2, 2);
    const Color32 corners[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            picture->SetPixel(x, y, Color(corners[y][x]));
    picture->Apply();
    picture->filterMode = FilterMode::Point;
    RenderTexture* copy = RenderTexture::Create(2, 2);
    copy->filterMode = FilterMode::Point;
    RenderTexture* cameraImage = RenderTexture::Create(width, height);
    RenderTexture* fromCamera = RenderTexture::Create(width, height);
    cameraImage->Fill(Color::green); // as a camera's clear leaves it, in CPU-pixel mode

    Graphics::Blit(picture, copy);
    Graphics::Blit(copy, nullptr);
    Graphics::Blit(cameraImage, fromCamera);
    Graphics::Blit(fromCamera, nullptr);
    Draw();

    EXPECT_TRUE(Graphics::calls().empty());
    // The picture through the copy, a quarter of the screen a texel.
    EXPECT_TRUE(Near(At(4, 4), corners[0][0]));
    EXPECT_TRUE(Near(At(60, 4), corners[0][1]));
    EXPECT_TRUE(Near(At(4, 44), corners[1][0]));
    EXPECT_TRUE(Near(At(60, 44), corners[1][1]));

    Draw();
    EXPECT_TRUE(Near(At(4, 4), clearColour)) << "a recorded pass runs in its own frame only";
}

INSTANTIATE_TEST_SUITE_P(CpuPixels, GlRecordedPassTest, ::testing::Bool());

// A recorded pass runs with its material's own properties: the motion blur smears the picture
// along the velocity buffer the material names, where the shader's defaults would only copy.
TEST_F(GlFrameRendererTest, ARecordedPassReadsItsMaterialsProperties)
{
    Texture2D* picture = Texture2D::Create(2, 1);
    picture->SetPixel(0, 0, Color::red);
    picture->SetPixel(1, 0, Color::green);
    picture->Apply();
    picture->filterMode = FilterMode::Point;
    Texture2D* velocity = Texture2D::Create(1, 1);
    velocity->SetPixel(0, 0, Color(0.5f, 0.0f, 0.0f, 1.0f)); // half the image to the right
    velocity->Apply();
    Material* blur = Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlur"));
    ASSERT_NE(blur, nullptr);
    blur->SetTexture("_VelocityBuffer", velocity);
    blur->SetFloat("VelocityScale", 1.0f);
    blur->SetFloat("MaxVelocity", 1000.0f);
    blur->SetInt("NumberOfSamples", 8);

    Graphics::Blit(picture, nullptr, blur);
    Draw();

    // Just left of the middle the samples reach both halves of the picture.
    const Color32 smeared = At(width / 2 - 4, height / 2);
    EXPECT_GT(smeared.r, 40) << "red " << int(smeared.r);
    EXPECT_GT(smeared.g, 40) << "green " << int(smeared.g);
}

} // namespace
