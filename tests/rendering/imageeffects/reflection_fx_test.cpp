#include "engine/math/math_expect.h"
#include "engine/math/vector4.h"
#include "engine/rendering/gl.h"
#include "engine/rendering/render_texture.h"
#include "reflection_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Engine;
using Qor::Rendering::ReflectionFx;
using Qor::Rendering::ReflectiveObject;

namespace ReflectionTests {
namespace {

const std::string reflectionName = "Main CameraReflectionMain Camera";

// The reflection about the plane a surface at y = 0 facing up gives, with the clip offset
// 0.07 taken off its distance: y mirrors about 0.07.
TEST(ReflectionMatrixTest, MirrorsAboutTheSurfaceShiftedByTheClipOffset)
{
    const Vector3 normal{0, 1, 0};
    const Vector3 point{0, 0, 0};
    const float offset = 0.07f;
    const Matrix4x4 r = ReflectionFx::CalculateReflectionMatrix({0, 1, 0, -Vector3::Dot(normal, point) - offset});
    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, -1.5f, 0.25f}, {0, 0.07f, 9}};
    for (const Vector3& p : points)
        EXPECT_TRUE(MathTest::Near(r.MultiplyPoint(p), {p.x, 0.14f - p.y, p.z}, 1e-5f)) << p.ToString();
}

// Points on the clip plane land on the near plane (depth -1) of the oblique projection; points
// beyond it land inside the depth range.
TEST(ObliqueMatrixTest, TheNearPlaneIsTheClipPlane)
{
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    struct Case {
        Vector3 normal;
        float distance;
    };
    const Case planes[] = {{{0.0f, 0.3f, -1.0f}, -2.0f}, {{-0.4f, -0.8f, -0.5f}, -3.0f}, {{0.1f, 0.0f, -1.0f}, -5.0f}};
    for (const Case& c : planes) {
        const Vector3 n = c.normal.Normalized();
        const Vector4 plane{n.x, n.y, n.z, c.distance};
        const Matrix4x4 oblique = ReflectionFx::CalculateObliqueMatrix(projection, plane);
        // Two directions along the plane.
        const Vector3 u = Vector3::Cross(n, {0, 1, 0}).Normalized();
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 onPlane = n * -c.distance;
        for (const Vector2 along : {Vector2{0, 0}, Vector2{0.5f, -0.3f}, Vector2{-1.0f, 0.7f}}) {
            const Vector3 p = onPlane + u * along.x + v * along.y;
            const Vector4 clip = oblique * Vector4(p.x, p.y, p.z, 1.0f);
            EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f) << n.ToString() << " " << p.ToString();
            const Vector3 beyond = p + n * 0.5f;
            const Vector4 inside = oblique * Vector4(beyond.x, beyond.y, beyond.z, 1.0f);
            EXPECT_GT(inside.z / inside.w, -1.0f);
        }
        // x and y project as before.
        for (int row : {0, 1, 3})
            for (int column = 0; column < 4; ++column)
                EXPECT_FLOAT_EQ(oblique(row, column), projection(row, column));
    }
    EXPECT_EQ(ReflectionFx::Sign(0.0f), 0.0f);
    EXPECT_EQ(ReflectionFx::Sign(-0.1f), -1.0f);
    EXPECT_EQ(ReflectionFx::Sign(3.0f), 1.0f);
}

// A camera 2 above (or below) the surface: the reflection camera sits mirrored about the
// shifted plane, its view is the camera's view times the reflection, and below the surface
// the normal turns down.
TEST_F(ReflectionTest, TheReflectionCameraMirrorsTheCameraAboutTheNearestVisibleSurface)
{
    struct Case {
        float cameraHeight;
        float mirroredHeight;
        float normalY;
    };
    const Case cases[] = {{2.0f, 0.14f - 2.0f, 1.0f}, {-2.0f, -0.14f + 2.0f, -1.0f}};
    for (const Case& c : cases) {
        ReflectionFx* fx = MakeMainCamera({1, c.cameraHeight, -4});
        MakeFloor(0.0f);
        Step();
        Camera* reflection = fx->reflectionCamera();
        ASSERT_NE(reflection, nullptr) << c.cameraHeight;
        EXPECT_TRUE(MathTest::Near(reflection->transform()->position(), {1, c.mirroredHeight, -4}, 1e-4f));
        EXPECT_TRUE(MathTest::Near(fx->oldPosition, {1, c.cameraHeight, -4}));
        // view = camera view × R, so view⁻¹ × camera view... R maps the camera onto its mirror.
        const Matrix4x4 r = fx->cachedCamera()->worldToCameraMatrix().Inverse() * reflection->worldToCameraMatrix();
        EXPECT_TRUE(MathTest::Near(r.MultiplyPoint({0, 0.07f * c.normalY, 0}), {0, 0.07f * c.normalY, 0}, 1e-4f));
        EXPECT_TRUE(MathTest::Near(r.MultiplyPoint({0, 1, 0}), {0, 0.14f * c.normalY - 1, 0}, 1e-4f));
        // The near plane of its projection is the mirror plane, the surface shifted by the
        // offset: a point of it lies at depth -1 of the reflection's clip space.
        const Vector3 onClip{0, 0.07f * c.normalY, 0};
        const Vector3 eye = reflection->worldToCameraMatrix().MultiplyPoint(onClip);
        const Vector4 clip = reflection->projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f) << c.cameraHeight;
        EXPECT_TRUE(CameraRenderPass::records().back().invertCulling);
        EXPECT_FALSE(GL::invertCulling());
        for (SceneObject* o : {fx->sceneObject(), Runtime::Current().FindSceneObject("Floor")})
            Object::DestroyImmediate(o);
        Step();
    }
}

// 1280 x 720 at the level's "planarReflectionQuality", in RGB 565 when the device has it.
TEST_F(ReflectionTest, TheTextureFollowsTheLevelsQualityAndTheDevicesFormats)
{
    struct Case {
        int level;
        bool rgb565;
        int width;
        int height;
        RenderTextureFormat format;
        ReflectionFx::Quality quality;
    };
    const Case cases[] = {
        {1, true, 640, 360, RenderTextureFormat::RGB565, ReflectionFx::Quality::Medium},
        {1, false, 640, 360, RenderTextureFormat::Default, ReflectionFx::Quality::Medium},
        {2, true, 320, 180, RenderTextureFormat::RGB565, ReflectionFx::Quality::Low},
        {3, true, 1280, 720, RenderTextureFormat::RGB565, ReflectionFx::Quality::Ultra},
    };
    for (const Case& c : cases) {
        DeviceProfile profile = SystemInfo::Desktop();
        if (!c.rgb565)
            std::erase(profile.supportedRenderTextureFormats, RenderTextureFormat::RGB565);
        SystemInfo::SetProfile(profile);
        QualitySettings::SetQualityLevel(c.level);
        ReflectionFx* fx = MakeMainCamera();
        MakeFloor();
        Step();
        ASSERT_NE(fx->reflectionCamera(), nullptr);
        const RenderTexture* texture = fx->reflectionCamera()->targetTexture.Get();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width) << c.level;
        EXPECT_EQ(texture->height(), c.height) << c.level;
        EXPECT_EQ(texture->format(), c.format) << c.level;
        EXPECT_EQ(texture->depth(), 24);
        EXPECT_TRUE(texture->dontSave);
        EXPECT_EQ(fx->quality, c.quality);
        EXPECT_EQ(floorMaterial->GetTexture("_ReflectionTex"), texture);
        for (SceneObject* o : {fx->sceneObject(), Runtime::Current().FindSceneObject("Floor")})
            Object::DestroyImmediate(o);
    }
}

TEST_F(ReflectionTest, WithNoVisibleSurfaceNothingRendersAndTheMaterialsKeepTheirTextures)
{
    ReflectionFx* fx = MakeMainCamera();
    MakeFloor()->transform()->SetPosition({0, 0, -40}); // behind the camera
    Frames(3);
    EXPECT_EQ(fx->reflectionCamera(), nullptr);
    EXPECT_EQ(Runtime::Current().FindSceneObject(reflectionName), nullptr);
    EXPECT_EQ(floorMaterial->GetTexture("_ReflectionTex"), authored);
    EXPECT_EQ(fx->reflectiveObjects().size(), 1u);
}

// The reflection camera is made once, and an object already named so (without a camera) is
// given one and reused. A disable destroys it and gives the materials their textures back.
TEST_F(ReflectionTest, TheReflectionCameraIsMadeOnceAndGoesWithTheDisable)
{
    SceneObject* stale = SceneObject::Create(reflectionName);
    ReflectionFx* fx = MakeMainCamera();
    MakeFloor();
    Frames(4);
    EXPECT_EQ(log_.Count(LogType::Log), 1);
    ASSERT_NE(fx->reflectionCamera(), nullptr);
    EXPECT_EQ(fx->reflectionCamera()->sceneObject(), stale);
    EXPECT_FALSE(fx->reflectionCamera()->enabled());
    // One reflection per frame, after the frame: its record is among the frame's renders.
    int reflections = 0;
    for (const CameraRenderRecord& record : CameraRenderPass::records())
        reflections += record.cameraName == reflectionName;
    EXPECT_EQ(reflections, 1);

    fx->SetEnabled(false);
    Step();
    EXPECT_EQ(Runtime::Current().FindSceneObject(reflectionName), nullptr);
    EXPECT_EQ(floorMaterial->GetTexture("_ReflectionTex"), authored);
}

// Off at a level without planar reflection, or on a device without render textures. A
// component that switched itself off took over nothing, so it gives nothing back either.
TEST_F(ReflectionTest, WithoutPlanarReflectionOrRenderTexturesItDisablesItself)
{
    struct Case {
        int level;
        bool renderTextures;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        ReflectionFx* fx = MakeMainCamera();
        MakeFloor();
        Step(); // took over the materials
        fx->SetEnabled(false);
        Texture2D* later = Texture2D::Create(1, 1);
        floorMaterial->SetTexture("_ReflectionTex", later);

        QualitySettings::SetQualityLevel(c.level);
        DeviceProfile profile = SystemInfo::Desktop();
        profile.supportsRenderTextures = c.renderTextures;
        SystemInfo::SetProfile(profile);
        fx->SetEnabled(true);
        EXPECT_FALSE(fx->enabled()) << c.level;
        Frames(2);
        EXPECT_EQ(fx->reflectionCamera(), nullptr);
        EXPECT_EQ(floorMaterial->GetTexture("_ReflectionTex"), later) << c.level;

        SystemInfo::SetProfile(SystemInfo::Desktop());
        QualitySettings::SetQualityLevel(1);
        for (SceneObject* o : {fx->sceneObject(), Runtime::Current().FindSceneObject("Floor")})
            Object::DestroyImmediate(o);
        floorMaterial->SetTexture("_ReflectionTex", authored);
    }
}

// Main is the main camera's component, and reads none once that is destroyed; surfaces
// register with it while enabled.
TEST_F(ReflectionTest, MainIsAWeakHandleAndSurfacesRegisterWithIt)
{
    ReflectionFx* fx = MakeMainCamera();
    EXPECT_EQ(ReflectionFx::Main(), fx);
    SceneObject* floor = MakeFloor();
    SceneObject* second = MakeFloor(1.0f, "Shelf");
    EXPECT_EQ(fx->reflectiveObjects().size(), 2u);
    second->GetComponent<ReflectiveObject>()->SetEnabled(false);
    ASSERT_EQ(fx->reflectiveObjects().size(), 1u);
    EXPECT_EQ(fx->reflectiveObjects()[0], floor->transform());

    Object::Destroy(fx->sceneObject());
    Step();
    EXPECT_EQ(ReflectionFx::Main(), nullptr);
    second->GetComponent<ReflectiveObject>()->SetEnabled(true); // no main to register with
    Step();
}

// The nearest of two visible surfaces is reflected about.
TEST_F(ReflectionTest, TheNearestVisibleSurfaceIsReflectedAbout)
{
    ReflectionFx* fx = MakeMainCamera({0, 2, -4});
    MakeFloor(0.0f, "Floor");
    SceneObject* near = MakeFloor(1.0f, "Shelf");
    near->transform()->SetPosition({0, 1, -2});
    Step();
    ASSERT_NE(fx->reflectiveSurfaceHeight(), nullptr);
    EXPECT_EQ(fx->reflectiveSurfaceHeight(), near->transform());
}

// With a replacement shader, the reflection draws what has the same "RenderType" with it,
// and nothing else; the camera drops it afterwards.
TEST_F(ReflectionTest, AReplacementShaderDrawsTheMatchingRenderersOnly)
{
    ReflectionFx* fx = MakeMainCamera();
    fx->replacementShader = Handle<Shader>(Shader::Find("Test/ReplaceOpaque"));
    MakeFloor();
    const auto box = [this](const std::string& name, const std::string& shader) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition({0, 1, 2});
        o->AddComponent<MeshFilter>()->sharedMesh = Handle<Mesh>(cube);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Find(shader)));
    };
    box("Solid", "Test/Reflective");
    box("Glass", "Test/Refracting");
    Step();
    const CameraRenderRecord* mirrored = nullptr;
    for (const CameraRenderRecord& record : CameraRenderPass::records())
        if (record.cameraName == reflectionName)
            mirrored = &record;
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->replacementShader, "Test/ReplaceOpaque");
    EXPECT_EQ(mirrored->replacementTag, "RenderType");
    std::vector<std::string> drawn;
    for (const RecordedDraw& draw : mirrored->draws) {
        drawn.push_back(draw.renderer->sceneObject()->name());
        EXPECT_EQ(draw.shader, "Test/ReplaceOpaque");
    }
    EXPECT_THAT(drawn, ::testing::Contains("Solid"));
    EXPECT_THAT(drawn, ::testing::Not(::testing::Contains("Glass")));
    EXPECT_EQ(fx->reflectionCamera()->replacementShader(), nullptr);
}

} // namespace
} // namespace ReflectionTests
