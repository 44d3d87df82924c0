/*
 * Tests the full-screen effects for blur, pixelation and motion blur in two ways. By default
 * Graphics only records its passes, and the tests read sizes, sources, destinations and shaders
 * from Graphics::calls(). With SetCpuPixels(true) the passes are computed on 8 x 8 pictures, which
 * are compared texel by texel. CameraWith prepares the camera, its target and the effect for both
 * ways. Effects work through temporary textures, so the number of live ones has to be 0 again
 * after an image. The last test covers the component that hands each moving object's matrices to
 * the velocity shader.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "rendering/imageeffects/blur_image_effect.h"
#include "rendering/imageeffects/pixelation_image_effect.h"
#include "rendering/imageeffects/ssvb_motion_blur_effect.h"
#include "rendering/imageeffects/ssvb_motion_blur_transform.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Qor::Rendering::BlurImageEffect;
using Qor::Rendering::PixelationImageEffect;
using Qor::Rendering::MotionBlur::SSVBMotionBlurEffect;
using Qor::Rendering::MotionBlur::SSVBMotionBlurTransform;

namespace {

class ImageEffectTest : public TestSupport::EngineTest {
protected:
    // A camera drawing into a texture of the size, with the effect on its object.
    template <class Effect>
    Effect* CameraWith(int width, int height, const std::function<void(Effect&)>& setUp = {})
    {
        SceneObject* object = SceneObject::Create("Main Camera");
        // Inactive while it is put together, so the effect wakes with its camera, the target and
        // the values from setUp already in place.
        object->SetActive(false);
        camera = object->AddComponent<Camera>();
        target = RenderTexture::Create(width, height);
        camera->targetTexture = Handle<RenderTexture>(target);
        auto* effect = object->AddComponent<Effect>();
        if (setUp)
            setUp(*effect);
        object->SetActive(true);
        return effect;
    }

    // An 8 x 8 picture in 8-bit steps, point filtered: texel (x, y) is (x + 8 y) * 4 / 255.
    static RenderTexture* Picture()
    {
        RenderTexture* image = RenderTexture::Create(8, 8);
        image->filterMode = FilterMode::Point;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image->SetPixel(x, y, Grey(Level(x, y)));
        return image;
    }
    // The largest value is (7 + 56) * 4 = 252, so the 64 texels are all different, stay below 1
    // and lie on 8-bit steps. That is what allows exact comparisons of colours.
    static float Level(int x, int y) { return static_cast<float>((x + 8 * y) * 4) / 255.0f; }
    static Color Grey(float v) { return {v, v, v, 1.0f}; }

    // The passes that passed through a texture of the size.
    static std::vector<GraphicsCall> Through(int width, int height)
    {
        // Holds copies of the records, so the result does not depend on the list in Graphics being
        // kept.
        std::vector<GraphicsCall> found;
        for (const GraphicsCall& call : Graphics::calls())
            if (call.destinationWidth == width && call.destinationHeight == height)
                found.push_back(call);
        return found;
    }

    // Both point at what the latest CameraWith call made, so a test that goes through several
    // cases has to finish with one camera before it makes the next.
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
};

TEST_F(ImageEffectTest, BlurAndPixelationPassTheImageThroughTheirSmallerTexture)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        int width;
        int height;
        FilterMode filter;
    };
    // The blur halves both sides. Pixelation divides them by its strength and drops the fraction:
    // 1280 / 3 = 426.67 becomes 426, while 720 / 3 is exactly 240.
    const Case cases[] = {
        {"blur", [&] { CameraWith<BlurImageEffect>(1280, 720); }, 640, 360, FilterMode::Bilinear},
        {"pixelation 4", [&] { CameraWith<PixelationImageEffect>(1280, 720, [](auto& p) { p.strength = 4; }); }, 320,
         180, FilterMode::Point},
        {"pixelation 3", [&] { CameraWith<PixelationImageEffect>(1280, 720, [](auto& p) { p.strength = 3; }); }, 426,
         240, FilterMode::Point},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // Cleared after the set-up, so that just the passes of this one render are counted.
        Graphics::ClearCalls();
        camera->Render();
        const auto into = Through(c.width, c.height);
        // An assertion, because the record is read by index next. Two matching passes would mean
        // that the image went through the small size twice.
        ASSERT_EQ(into.size(), 1u);
        // The effect has given this temporary back by now, but the record's handle still leads to
        // it, so its filter can be read.
        RenderTexture* small = into[0].destination.Get();
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(into[0].sourceWidth, 1280);
        EXPECT_EQ(small->filterMode, c.filter);
        // The small texture is the source of the pass that writes the camera's target.
        const auto& calls = Graphics::calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().source, small);
        EXPECT_EQ(calls.back().destination, target);
        EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
        EXPECT_FALSE(target->hasPixels()); // recorded only
        // Switches this case's camera and effect off before the next pair is made.
        camera->sceneObject()->SetActive(false);
    }
}

TEST_F(ImageEffectTest, BlurHalvesThenInterpolatesAnEightByEightImage)
{
    Graphics::SetCpuPixels(true);
    auto* blur = CameraWith<BlurImageEffect>(8, 8);
    RenderTexture* source = Picture();
    // Picture() gives a point-filtered image. Read bilinearly at half the size, each sample falls
    // on the corner between four texels and becomes their mean.
    source->filterMode = FilterMode::Bilinear;
    RenderTexture* out = RenderTexture::Create(8, 8);
    blur->OnRenderImage(source, out);
    // Along x the halves are the means of pixel pairs, 0.5, 2.5, 4.5, 6.5 steps of 4; the
    // bilinear way back lands between them, clamped at the edges. Rows likewise, in steps of 32.
    const float along[] = {0.5f, 1, 2, 3, 4, 5, 6, 6.5f};
    // For x = 1 the way back samples the halves at 1.5 / 2 - 0.5 = 0.25, between 0.5 and 2.5,
    // which gives 0.75 * 0.5 + 0.25 * 2.5 = 1. For x = 0 the place is -0.25 and is clamped to the
    // first half, 0.5. The results are whole 8-bit steps, such as (0.5 + 8 * 0.5) * 4 = 18 in the
    // corner, so they can be compared exactly.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(out->GetPixel(x, y), Grey((along[x] + 8 * along[y]) * 4 / 255.0f)) << x << ", " << y;
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);

    // An image one pixel wide keeps one pixel, without a complaint about a side of 0.
    RenderTexture* thin = RenderTexture::Create(1, 8);
    // Half of a width of 1 is 0 in whole numbers, so the effect has to hold the side at 1. The
    // next call also uses one texture as both source and destination.
    blur->OnRenderImage(source, thin);
    blur->OnRenderImage(thin, thin);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(ImageEffectTest, PixelationMakesBlocksOfTheTexelsUnderTheSmallTexelsCentres)
{
    Graphics::SetCpuPixels(true);
    auto* pixelation = CameraWith<PixelationImageEffect>(8, 8, [](auto& p) { p.strength = 4; });
    RenderTexture* out = RenderTexture::Create(8, 8);
    pixelation->OnRenderImage(Picture(), out);
    // A strength of 4 turns the 8 x 8 image into 2 x 2. The centres of the small texels lie at 0.5
    // / 2 * 8 = 2 and 1.5 / 2 * 8 = 6 in the source, so point sampling takes texels 2 and 6, and
    // each is spread over a block of four by four.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(out->GetPixel(x, y), Grey(Level(x < 4 ? 2 : 6, y < 4 ? 2 : 6))) << x << ", " << y;
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
}

TEST_F(ImageEffectTest, AStrengthBelowOneCountsAsOneWithOneWarning)
{
    Graphics::SetCpuPixels(true);
    auto* pixelation = CameraWith<PixelationImageEffect>(8, 8, [](auto& p) { p.strength = 0; });
    RenderTexture* source = Picture();
    RenderTexture* out = RenderTexture::Create(8, 8);
    pixelation->OnRenderImage(source, out);
    pixelation->OnRenderImage(source, out);
    // Strength 0 is treated as 1, which leaves the size as it is, so the picture has to come
    // through unchanged.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(out->GetPixel(x, y), source->GetPixel(x, y));
    // Two images but one warning: a bad strength is reported when it is first met and not again
    // for each image, which would fill the log.
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    pixelation->strength = -3; // another bad value is reported again
    pixelation->OnRenderImage(source, out);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
}

// Adds the effect with a known layer mask, and renderers that can be placed on or off that layer.
class MotionBlurEffectTest : public ImageEffectTest {
protected:
    // A layer index, not a mask. The effect's layers and the velocity camera's culling mask use it
    // as a bit, 1 << 8 = 256.
    static constexpr int blurLayer = 8;

    SSVBMotionBlurEffect* MakeEffect(int iterations = 3)
    {
        return CameraWith<SSVBMotionBlurEffect>(1280, 720, [&](SSVBMotionBlurEffect& e) {
            // Has to be set before the wake, because that is when the effect looks for the
            // renderers to mark.
            e.MotionBlurLayers = 1 << blurLayer;
            e.iterations = iterations;
        });
    }

    // A renderer in front of the cameras, drawn with a material of the velocity shader.
    MeshRenderer* Moving(const std::string& name, int layer, const Vector3& position = {0, 0, 5})
    {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity")));
        return renderer;
    }
};

TEST_F(MotionBlurEffectTest, AtWakeItMakesTheHiddenVelocityCameraAndMarksTheRenderersOnItsLayers)
{
    MeshRenderer* onLayer = Moving("Cat", blurLayer);
    MeshRenderer* offLayer = Moving("Wall", 0);
    // The effect wakes inside this call. The two renderers above exist by then, and the one below
    // does not.
    auto* effect = MakeEffect();
    MeshRenderer* later = Moving("Late cat", blurLayer);

    Camera* velocity = effect->motionVectorCamera.Get();
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(velocity->sceneObject()->name(), "MotionVectorCamera");
    EXPECT_EQ(velocity->sceneObject()->transform()->parent(), camera->sceneObject()->transform());
    EXPECT_EQ(velocity->sceneObject()->transform()->localPosition(), Vector3::zero);
    // Disabled, so that it does not draw as a camera of the scene. The effect renders it itself
    // while it works on an image.
    EXPECT_FALSE(velocity->enabled());
    EXPECT_EQ(velocity->clearFlags, CameraClearFlags::SolidColor);
    // Zero in all channels means no motion, so pixels that no marked object covers are left
    // unblurred.
    EXPECT_EQ(velocity->backgroundColor, Color(0, 0, 0, 0));
    EXPECT_EQ(velocity->renderingPath, RenderingPath::Forward);
    EXPECT_EQ(velocity->cullingMask, 1 << blurLayer);
    EXPECT_EQ(velocity->replacementShader(), Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity"));
    EXPECT_EQ(velocity->replacementTag(), "RenderType");
    ASSERT_NE(effect->motionBlurMaterial.Get(), nullptr);
    EXPECT_EQ(effect->motionBlurMaterial->shaderName(), "Hidden/MotionBlur/SSVBMotionBlur");
    EXPECT_EQ(effect->blurShader.Get(), Shader::Find("Hidden/BlurEffectConeTap"));

    EXPECT_NE(onLayer->sceneObject()->GetComponent<SSVBMotionBlurTransform>(), nullptr);
    EXPECT_EQ(offLayer->sceneObject()->GetComponent<SSVBMotionBlurTransform>(), nullptr);
    EXPECT_EQ(later->sceneObject()->GetComponent<SSVBMotionBlurTransform>(), nullptr); // made after the wake

    // A second wake (a pooled object reused) keeps the one camera and material.
    Material* material = effect->motionBlurMaterial.Get();
    effect->Awake();
    EXPECT_EQ(effect->motionVectorCamera.Get(), velocity);
    EXPECT_EQ(effect->motionBlurMaterial.Get(), material);
    // The velocity camera is the one child. A second child would mean that the repeated wake had
    // made another camera.
    EXPECT_EQ(camera->sceneObject()->transform()->childCount(), 1);
}

TEST_F(MotionBlurEffectTest, EachImageRendersBlursAndCompositesTheVelocityWithEveryTemporaryGivenBack)
{
    struct Case {
        int iterations;
        std::vector<float> offsets; // of the blur passes after the down-sample
    };
    // The offset grows by 0.6 with each pass, starting at 0.5: 0.5, then 1.1, then 1.7. With no
    // iterations the down-sampled velocities are used without a further blur.
    const Case cases[] = {{0, {}}, {1, {0.5f}}, {3, {0.5f, 1.1f, 1.7f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        auto* effect = MakeEffect(c.iterations);
        // These fields are changed after the wake, so the effect has to pass them to its material
        // when it handles an image, not once at the start.
        effect->velocityScale = 2.0f;
        effect->maxVelocity = 7.0f;
        effect->numSamples = 5;
        // The velocity camera already exists at this point. It has to take over the lens of the
        // main camera at each render, or its velocities would not line up with the image.
        camera->fieldOfView = 40.0f;
        camera->farClipPlane = 250.0f;
        Graphics::ClearCalls();
        camera->Render();
        EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
        Camera* velocityCamera = effect->motionVectorCamera.Get();
        EXPECT_FLOAT_EQ(velocityCamera->fieldOfView, 40.0f);
        EXPECT_FLOAT_EQ(velocityCamera->farClipPlane, 250.0f);

        // The effect's own passes, from the down-sample on.
        const auto& all = Graphics::calls();
        // Passes recorded before the first multi-tap blit are left out. If there is no such blit,
        // the copy is empty and the count below stops the test before an element is read.
        const auto first = std::find_if(all.begin(), all.end(),
                                        [](const GraphicsCall& call) { return call.kind == GraphicsCall::Kind::BlitMultiTap; });
        const std::vector<GraphicsCall> calls(first, all.end());
        // Three passes are there in each case: the down-sample, the copy back and the composite.
        // Each iteration adds one between the first and the second.
        ASSERT_EQ(calls.size(), 3u + c.offsets.size());
        // The down-sample to a quarter with the unit cone.
        const GraphicsCall& down = calls[0];
        EXPECT_EQ(down.sourceWidth, 1280);
        EXPECT_EQ(down.destinationWidth, 320);
        EXPECT_EQ(down.destinationHeight, 180);
        EXPECT_EQ(down.shaderName(), "Hidden/BlurEffectConeTap");
        ASSERT_EQ(down.recordedTaps().size(), 4u);
        // The taps go round the corners in the order (-,-), (-,+), (+,+), (+,-). The first two are
        // checked here and the last two on the blur passes below.
        EXPECT_EQ(down.recordedTaps()[0], Vector2(-1, -1));
        EXPECT_EQ(down.recordedTaps()[1], Vector2(-1, 1));
        RenderTexture* velocity = down.source.As<RenderTexture>().Get();
        ASSERT_NE(velocity, nullptr);
        // Float channels can hold negative values and values above 1, and linear access keeps
        // colour conversion away from them. An ordinary colour texture would distort the
        // velocities.
        EXPECT_EQ(velocity->format(), RenderTextureFormat::ARGBFloat);
        EXPECT_EQ(velocity->readWrite(), RenderTextureReadWrite::Linear);
        EXPECT_EQ(velocity->depth(), 24);
        // One pass per iteration at a quarter of the size, each from the one before.
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            // Pass i stands at 1 + i because the down-sample is calls[0]. Its source must be the
            // destination of calls[i], which for the first pass is the down-sample's own result.
            const GraphicsCall& pass = calls[1 + i];
            EXPECT_EQ(pass.kind, GraphicsCall::Kind::BlitMultiTap);
            EXPECT_EQ(pass.source, calls[i].destination);
            EXPECT_EQ(pass.destinationWidth, 320);
            const float o = c.offsets[i];
            ASSERT_EQ(pass.recordedTaps().size(), 4u);
            EXPECT_EQ(pass.recordedTaps()[2], Vector2(o, o));
            EXPECT_EQ(pass.recordedTaps()[3], Vector2(o, -o));
        }
        // Copied back into the velocity texture, then the composite into the camera's target.
        const GraphicsCall& back = calls[1 + c.offsets.size()];
        // With no iterations this is calls[1] and reads the down-sample directly. Its source is
        // 320 wide in each of the cases.
        EXPECT_EQ(back.kind, GraphicsCall::Kind::Blit);
        EXPECT_EQ(back.sourceWidth, 320);
        EXPECT_EQ(back.destination, velocity);
        const GraphicsCall& composite = calls[2 + c.offsets.size()];
        EXPECT_EQ(composite.shaderName(), "Hidden/MotionBlur/SSVBMotionBlur");
        EXPECT_EQ(composite.destination, target);
        Material* material = effect->motionBlurMaterial.Get();
        EXPECT_FLOAT_EQ(material->GetFloat("VelocityScale"), 2.0f);
        EXPECT_FLOAT_EQ(material->GetFloat("MaxVelocity"), 7.0f);
        EXPECT_EQ(material->GetInt("NumberOfSamples"), 5);
        // The composite samples the texture the velocity camera drew into, which holds the blurred
        // velocities by then. Without the copy back it would see the unblurred ones.
        EXPECT_EQ(material->GetTexture("_VelocityBuffer"), velocity);
        // Otherwise this effect would stay active beside the one made for the next case.
        camera->sceneObject()->SetActive(false);
    }
}

TEST_F(MotionBlurEffectTest, ItLeavesAStillEightByEightImageAsItIs)
{
    // Renders are not rasterized: the velocity buffer keeps its clear colour, no motion.
    Graphics::SetCpuPixels(true);
    // On the effect's layer and made before it wakes, so the velocity pass runs with a marked
    // object in the scene.
    Moving("Cat", blurLayer);
    auto* effect = MakeEffect();
    RenderTexture* source = Picture();
    RenderTexture* out = RenderTexture::Create(8, 8);
    effect->OnRenderImage(source, out);
    // The picture must come through exactly, not nearly: a still image may not be softened by the
    // blur's samples.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(out->GetPixel(x, y), source->GetPixel(x, y)) << x << ", " << y;
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
}

TEST_F(MotionBlurEffectTest, WithoutFloatRenderTexturesTheImagePassesThroughWithOneWarning)
{
    DeviceProfile profile = SystemInfo::Profile();
    // ARGBFloat is left out of the list, so the device cannot give the effect its velocity buffer.
    profile.supportedRenderTextureFormats = {RenderTextureFormat::Default, RenderTextureFormat::ARGB32};
    SystemInfo::SetProfile(profile);
    Graphics::SetCpuPixels(true);
    auto* effect = MakeEffect();
    RenderTexture* source = Picture();
    RenderTexture* out = RenderTexture::Create(8, 8);
    // Drops whatever was recorded while the effect was made, so the two calls counted below are
    // the two images.
    Graphics::ClearCalls();
    effect->OnRenderImage(source, out);
    effect->OnRenderImage(source, out);
    ASSERT_EQ(Graphics::calls().size(), 2u);
    for (const GraphicsCall& call : Graphics::calls()) {
        EXPECT_EQ(call.source, source);
        EXPECT_EQ(call.destination, out);
        // An empty shader name shows a plain copy, without the composite's material.
        EXPECT_EQ(call.shaderName(), "");
    }
    EXPECT_EQ(out->GetPixel(5, 6), source->GetPixel(5, 6));
    // Two images went through, but the missing format is reported once.
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
}

// Compares element by element with an absolute tolerance of 1e-5, because the expected product is
// calculated separately from the component's and may round differently.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (std::abs(a(row, column) - b(row, column)) > 1e-5f)
                return false;
    return true;
}

TEST_F(MotionBlurEffectTest, TheTransformGivesThisAndTheLastModelViewProjectionToTheVelocityCameraOnly)
{
    // A turned, scaled object below a moved parent: the model matrix is the world one.
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({1, 0, 4});
    parent->transform()->SetLocalScale({2, 2, 2});
    MeshRenderer* renderer = Moving("Cat", blurLayer);
    renderer->sceneObject()->transform()->SetParent(parent->transform(), false);
    renderer->sceneObject()->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 10));
    auto* transform = renderer->sceneObject()->AddComponent<SSVBMotionBlurTransform>();
    // Nothing has been rendered yet, so the stored matrix is the identity. The first render
    // therefore has to send the identity as the previous matrix.
    EXPECT_TRUE(SameMatrix(transform->lastModelView, Matrix4x4::identity));

    // Carries the same name as the camera the effect makes at its wake. No effect takes part in
    // this test, so the component is added and the camera rendered by hand.
    SceneObject* viewer = SceneObject::Create("MotionVectorCamera");
    viewer->transform()->SetPosition({0, 1, -2});
    auto* velocityCamera = viewer->AddComponent<Camera>();
    velocityCamera->farClipPlane = 90.0f;
    velocityCamera->targetTexture = Handle<RenderTexture>(RenderTexture::Create(320, 200));
    velocityCamera->SetEnabled(false);
    Transform* t = renderer->sceneObject()->transform();
    // Calculated anew at each call from the current pose, so it gives a different matrix once the
    // object has moved. The order is projection, view, model, which applies the model matrix
    // first.
    const auto expected = [&] {
        return velocityCamera->projectionMatrix() * velocityCamera->worldToCameraMatrix() *
               Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
    };

    velocityCamera->Render();
    Material* material = renderer->materials()[0];
    const Matrix4x4 first = expected();
    EXPECT_TRUE(SameMatrix(material->GetMatrix("ModelViewProjection"), first));
    EXPECT_TRUE(SameMatrix(material->GetMatrix("_Previous_MV"), Matrix4x4::identity));
    EXPECT_FLOAT_EQ(material->GetFloat("CameraFarClip"), 90.0f);
    // The reversed product has to differ in this scene, otherwise the checks above could not tell
    // a wrong order of multiplication from the right one.
    EXPECT_FALSE(SameMatrix(first, Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()) *
                                       velocityCamera->worldToCameraMatrix() * velocityCamera->projectionMatrix()));

    // Another camera drawing the object changes nothing.
    SceneObject* other = SceneObject::Create("Main Camera");
    other->transform()->SetPosition({0, 1, -2});
    auto* main = other->AddComponent<Camera>();
    // Moved before the main camera renders, so a matrix stored by that render would differ from
    // the first one and be noticed.
    t->SetPosition({0, 0, 6});
    main->Render();
    EXPECT_TRUE(SameMatrix(transform->lastModelView, first));

    velocityCamera->Render();
    // The stored matrix goes out as the previous one before the new one replaces it. In the other
    // order both would be equal and the object would seem to stand still.
    EXPECT_TRUE(SameMatrix(material->GetMatrix("_Previous_MV"), first));
    EXPECT_TRUE(SameMatrix(material->GetMatrix("ModelViewProjection"), expected()));
    // Makes sure the move really changed the matrix, since equal ones would let the two checks
    // above pass for the wrong reason.
    EXPECT_FALSE(SameMatrix(expected(), first));
}

} // namespace
