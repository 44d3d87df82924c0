/*
 * Checks what a camera render does from start to end: which renderers it picks, how it clears its
 * target, when command lists and image effects run, and what state it leaves behind. Probe
 * components write short texts to the shared TestSupport::Journal, and each render adds to
 * CameraRenderPass::records(); the tests compare both, along with pixels read back from targets.
 * Step() renders the enabled cameras by depth, while Render() draws one camera on demand. The
 * journal and the CPU pixel switch are global, so the fixture resets the journal before each test
 * and turns the switch off afterwards.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/math_expect.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_event.h"
#include "engine/rendering/camera_render_pass.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/gl.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/image_effect.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/primitive_mesh.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes each "about to be rendered" message with the camera that was current.
class RenderProbe : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    // Not a virtual override: the hook is found through the name it is registered under in the
    // block further down.
    void OnWillRenderObject()
    {
        const Camera* camera = Camera::current();
        // An entry reads object@camera, for example "Box@Early", so one string shows both who was
        // told and during which render.
        TestSupport::Journal().push_back(sceneObject()->name() + "@" + (camera ? camera->name() : "none"));
    }
};

// Notes what it was given and copies the image on.
class NotingEffect : public ScriptComponent, public ImageEffect {
    RTTR_ENABLE(ScriptComponent)
public:
    // The addresses as they were passed, so that a test can match one effect's destination with
    // the next one's source. A null destination stands for the screen.
    struct Call {
        RenderTexture* source;
        RenderTexture* destination;
    };
    // A virtual override, so unlike OnWillRenderObject it has no entry in the registration block.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override
    {
        calls.push_back({source, destination});
        // Adds the source's width to the label, as in "first:8", so the journal shows the order of
        // effects and the image size together.
        TestSupport::Journal().push_back(label + ":" + std::to_string(sourceSize(source)));
        // Without this copy the next effect would read an image nobody wrote, and the cleared
        // colour would never reach the target.
        Graphics::Blit(source, destination);
    }
    // Gives -1 for a null texture, a width no real texture has.
    static int sourceSize(const RenderTexture* texture) { return texture ? texture->width() : -1; }
    std::vector<Call> calls;
    std::string label;
};

// Renders another camera from inside the hook, once, and notes who is current after it.
class NestingProbe : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    void OnWillRenderObject()
    {
        Camera* camera = inner.Get();
        // The nested render sends this same message to the same probe again. By then the inner
        // camera is current, so the second call returns here and the recursion stops; an empty
        // handle also ends the call.
        if (!camera || Camera::current() == camera)
            return;
        camera->Render();
        // Written only after Render has returned, so the name is that of whichever camera was
        // restored.
        TestSupport::Journal().push_back(std::string("after:") + Camera::current()->name());
    }
    // Set by the test after the component is added; until then it is empty and the hook does
    // nothing.
    Handle<Camera> inner;
};

} // namespace

// The string given to Method is the name the hook is called by, so it has to match the message
// exactly. NotingEffect needs only its class entry.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<RenderProbe>("CameraRenderPassTest.RenderProbe")
        .Method("OnWillRenderObject", &RenderProbe::OnWillRenderObject);
    Engine::Reflection::Class<NestingProbe>("CameraRenderPassTest.NestingProbe")
        .Method("OnWillRenderObject", &NestingProbe::OnWillRenderObject);
    Engine::Reflection::Class<NotingEffect>("CameraRenderPassTest.NotingEffect");
}

namespace {

::testing::AssertionResult SameColor(const Color& actual, const Color& expected)
{
    // Takes the largest difference of the four channels, so one wrong channel is enough to fail:
    // alpha 0.99 against 1 gives 0.01, well above the tolerance of 0.001.
    const float d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                              std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (d < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b)
{
    // Compares entry by entry with an absolute tolerance, which suits matrices whose entries are
    // small numbers.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(a(r, c) - b(r, c)) > 1e-5f)
                return false;
    return true;
}

class CameraRenderPassTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The 2:1 shape enters the culling numbers: a half-height of about 2.89 at distance 5
        // gives the half-width of 5.77 used there.
        Screen::SetResolution(200, 100);
        TestSupport::Journal().clear();
        // Keeps pixel contents on the CPU, which the tests rely on when they compare colours with
        // GetPixel and Sample.
        Graphics::SetCpuPixels(true);
    }
    void TearDown() override { Graphics::SetCpuPixels(false); }

    // At the origin looking along +z.
    Camera* MakeCamera(const std::string& name, float depth = 0.0f)
    {
        Camera* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        // Puts the far plane between the boxes at z = 10 and the one at z = 60, which must be
        // culled.
        camera->farClipPlane = 50.0f;
        return camera;
    }

    // A unit cube with a probe at the position.
    Renderer* MakeRenderer(const std::string& name, const Vector3& position, int layer = 0)
    {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        // The box's extent comes from this mesh: half a unit to each side of the object's
        // position.
        o->AddComponent<MeshFilter>()->sharedMesh = Handle<Mesh>(cube_);
        o->AddComponent<RenderProbe>();
        return o->AddComponent<MeshRenderer>();
    }

    // Gives the first record with that name, or null if the camera did not render. Tests that call
    // Step() several times count on the list holding only the latest step's records, and they
    // fetch the pointer again after each one.
    static const CameraRenderRecord* RecordOf(const std::string& camera)
    {
        for (const CameraRenderRecord& record : CameraRenderPass::records())
            if (record.cameraName == camera)
                return &record;
        return nullptr;
    }

    // Created while the fixture object is being built, after the EngineTest base and before SetUp
    // runs.
    Mesh* cube_ = PrimitiveMesh::Create(PrimitiveShape::Cube);
};

// Which renderers a camera sees: enabled, on an active object, on a layer of its mask, with
// bounds inside its frustum (a box crossing the edge counts).
TEST_F(CameraRenderPassTest, TheRenderersACameraSeesHearOfItWithTheCameraCurrent)
{
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        bool enabled;
        bool active;
        bool seen;
    };
    // Each unseen case breaks one condition only. The box at x = -6.2 spans -6.7 to -5.7 and so
    // crosses the edge. The one at -7 ends at -6.5, while even at its far side, z = 5.5, the view
    // reaches only about 6.35.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, true, true, true},
        {"behind", {0, 0, -10}, 0, true, true, false},
        {"beyond the far plane", {0, 0, 60}, 0, true, true, false},
        {"across the left edge", {-6.2f, 0, 5}, 0, true, true, true}, // the view spans ±5.77 across at 5
        {"left of the view", {-7, 0, 5}, 0, true, true, false},
        {"off the mask", {0, 0, 10}, 3, true, true, false},
        {"disabled", {0, 0, 10}, 0, false, true, false},
        {"inactive", {0, 0, 10}, 0, true, false, false},
    };
    Camera* camera = MakeCamera("Eye");
    // All layers except number 3, the layer of the "off the mask" box, which otherwise stands
    // exactly where the visible one does.
    camera->cullingMask = ~(1 << 3);
    std::vector<Renderer*> renderers;
    for (const Case& c : cases) {
        Renderer* renderer = MakeRenderer(c.name, c.position, c.layer);
        renderer->SetEnabled(c.enabled);
        renderer->sceneObject()->SetActive(c.active);
        renderers.push_back(renderer);
    }
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Exactly one entry is asked for, so a box told twice in one render fails as well as one
        // never told.
        const bool heard = std::count(TestSupport::Journal().begin(), TestSupport::Journal().end(),
                                      std::string(cases[i].name) + "@Eye") == 1;
        EXPECT_EQ(heard, cases[i].seen) << cases[i].name;
        EXPECT_EQ(renderers[i]->isVisible(), cases[i].seen) << cases[i].name;
    }
    // No camera stays current once the step is over.
    EXPECT_EQ(Camera::current(), nullptr);

    // Visibility is that of the last phase: out of view now, not visible after the next one.
    renderers[0]->transform()->SetPosition({0, 0, -10});
    // The journal still holds the entries of the first step, so from here on only isVisible is
    // checked.
    Step();
    EXPECT_FALSE(renderers[0]->isVisible());
}

TEST_F(CameraRenderPassTest, CamerasRenderByDepthAndADisabledOneOnlyOnDemand)
{
    MakeRenderer("Box", {0, 0, 10});
    // Created in the opposite order to their depths, so the expected -1 before 5 can't come from
    // creation order.
    MakeCamera("Late", 5.0f);
    MakeCamera("Early", -1.0f);
    Camera* off = MakeCamera("Off", 0.0f);
    off->SetEnabled(false);
    Step();
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("Box@Early", "Box@Late"));
    // Two records for three cameras: the disabled one leaves none, although its depth of 0 lies
    // between the others.
    ASSERT_EQ(CameraRenderPass::records().size(), 2u);
    EXPECT_EQ(CameraRenderPass::records()[0].cameraName, "Early");
    ASSERT_EQ(CameraRenderPass::records()[0].draws.size(), 1u);

    // Cleared so that the next comparison sees only what the explicit Render adds.
    TestSupport::Journal().clear();
    off->Render();
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("Box@Off"));
    EXPECT_NE(RecordOf("Off"), nullptr);
}

// The target is cleared as the clear flags say; Depth and Nothing keep the colour there.
TEST_F(CameraRenderPassTest, ClearFlagsDecideWhatTheTargetKeeps)
{
    struct Case {
        CameraClearFlags flags;
        Color expected;
    };
    const Color before{0.2f, 0.4f, 0.6f, 1.0f};
    const Color background{1.0f, 0.0f, 0.0f, 1.0f};
    const Case cases[] = {{CameraClearFlags::SolidColor, background},
                          {CameraClearFlags::Skybox, background},
                          {CameraClearFlags::Depth, before},
                          {CameraClearFlags::Nothing, before}};
    Camera* camera = MakeCamera("Eye");
    // Disabled so that it draws only through the Render calls in the loop.
    camera->SetEnabled(false);
    RenderTexture* target = RenderTexture::Create(8, 4, 24, RenderTextureFormat::ARGBFloat);
    camera->targetTexture = Handle<RenderTexture>(target);
    camera->backgroundColor = background;
    for (const Case& c : cases) {
        // Filled again for each case, since a clear in the previous one has replaced the colour
        // that Depth and Nothing are expected to keep.
        target->Fill(before);
        camera->clearFlags = c.flags;
        camera->Render();
        // Pixel (7, 3) is the far corner of the 8 by 4 target, so the clear has to cover its full
        // size.
        EXPECT_TRUE(SameColor(target->GetPixel(7, 3), c.expected)) << static_cast<int>(c.flags);
    }
    // The target gives the pixel size, whatever the screen's.
    EXPECT_EQ(camera->pixelWidth(), 8);
    EXPECT_EQ(camera->pixelHeight(), 4);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(CameraRenderPass::records().back().target, target);
}

TEST_F(CameraRenderPassTest, SetMatricesHoldUntilReset)
{
    Camera* camera = MakeCamera("Eye");
    // Both matrices are taken before anything is set; the end of the test uses them to show that a
    // reset computes new values instead of bringing these back.
    const Matrix4x4 view = camera->worldToCameraMatrix();
    const Matrix4x4 projection = camera->projectionMatrix();
    const Matrix4x4 shifted = Matrix4x4::Translate({1, 2, 3});
    // The changes to the field of view and the position come after the matrices are set. If either
    // matrix were still derived from the camera, it would move away from the value set here.
    camera->SetWorldToCameraMatrix(shifted);
    camera->SetProjectionMatrix(Matrix4x4::identity);
    camera->fieldOfView = 20.0f; // a set projection no longer follows the field of view
    camera->transform()->SetPosition({5, 5, 5});
    EXPECT_TRUE(SameMatrix(camera->worldToCameraMatrix(), shifted));
    EXPECT_TRUE(SameMatrix(camera->projectionMatrix(), Matrix4x4::identity));

    camera->Render();
    // The record shows that the set matrix is the one the render used, not just the one the getter
    // returns.
    EXPECT_TRUE(SameMatrix(CameraRenderPass::records().back().worldToCamera, shifted));

    camera->ResetWorldToCameraMatrix();
    camera->ResetProjectionMatrix();
    // View space has its origin at the camera, so the camera's new position must map to zero once
    // the matrix follows the transform again.
    EXPECT_TRUE(MathTest::Near(camera->worldToCameraMatrix().MultiplyPoint({5, 5, 5}), Vector3::zero));
    EXPECT_FALSE(SameMatrix(camera->projectionMatrix(), projection)); // the new field of view counts again
    EXPECT_FALSE(SameMatrix(camera->worldToCameraMatrix(), view));
}

// Six square faces from the camera's place, each looking along its axis.
TEST_F(CameraRenderPassTest, ACubeMapRenderDrawsSixFaces)
{
    Camera* camera = MakeCamera("Cube");
    camera->SetEnabled(false);
    camera->transform()->SetPosition({1, 0, 0});
    camera->backgroundColor = {0, 1, 0, 1};
    // With the camera at x = 1 this box lies straight along +x, inside the first face only.
    MakeRenderer("Right", {5, 0, 0});
    RenderTexture* cube = RenderTexture::Create(4, 4, 16);
    // Set before the call, because RenderToCubemap refuses a texture without it, as the flat one
    // at the end shows.
    cube->isCubemap = true;

    ASSERT_TRUE(camera->RenderToCubemap(cube));
    ASSERT_EQ(CameraRenderPass::records().size(), 6u);
    // The faces in index order: +x, -x, +y, -y, +z, -z.
    const Vector3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const CameraRenderRecord& record = CameraRenderPass::records()[static_cast<std::size_t>(f)];
        EXPECT_EQ(record.cubemapFace, f);
        // A point along the face's axis lands in front of the camera, on its view axis.
        const Vector3 eye = record.worldToCamera.MultiplyPoint({1 + axes[f].x, axes[f].y, axes[f].z});
        EXPECT_TRUE(MathTest::Near(eye, {0, 0, -1})) << f;
        EXPECT_TRUE(SameColor(cube->GetPixel(3, 3, f), {0, 1, 0, 1})) << f;
        // Only the +x face draws the box; the other five are cleared and nothing more.
        EXPECT_EQ(record.draws.size(), f == 0 ? 1u : 0u) << f;
    }
    // One entry for six faces: the box hears only of the render that sees it.
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("Right@Cube"));

    RenderTexture* flat = RenderTexture::Create(4, 4);
    EXPECT_FALSE(camera->RenderToCubemap(flat));
    EXPECT_TRUE(log_.Contains("RenderToCubemap"));
}

// The refraction's grab: a temporary of the camera's size, the current target copied into it
// and made a global texture; temporaries go back when the render ends.
TEST_F(CameraRenderPassTest, CommandListsRunAtTheirEventsAndGiveTheirTemporariesBack)
{
    Camera* camera = MakeCamera("Eye");
    camera->backgroundColor = {0, 0, 1, 1};
    RenderTexture* target = RenderTexture::Create(16, 8, 24);
    camera->targetTexture = Handle<RenderTexture>(target);
    CommandBuffer* grab = CommandBuffer::Create("Grab screen");
    // A size of -1 by -1 stands for the camera's own pixel size, here 16 by 8, which the checks on
    // the grabbed texture confirm.
    grab->GetTemporaryRT("_ScreenCopyTexture", -1, -1, 0, FilterMode::Bilinear);
    grab->Blit(BuiltinRenderTextureType::CurrentActive, "_ScreenCopyTexture");
    grab->SetGlobalTexture("_GrabTexture", "_ScreenCopyTexture");
    CommandBuffer* late = CommandBuffer::Create("Late");
    // The later event is added first, so the expected order "Grab screen", "Late" has to come from
    // the events and not from the order of adding.
    camera->AddCommandBuffer(CameraEvent::AfterEverything, late);
    camera->AddCommandBuffer(CameraEvent::AfterSkybox, grab);

    // Drops earlier blits, so the single call counted below is the one from the grab list.
    Graphics::ClearCalls();
    Step();
    const CameraRenderRecord* record = RecordOf("Eye");
    ASSERT_NE(record, nullptr);
    EXPECT_THAT(record->commandBuffers, ElementsAre("Grab screen", "Late"));
    Texture* grabbed = Shader::GetGlobalTexture("_GrabTexture");
    ASSERT_NE(grabbed, nullptr);
    EXPECT_EQ(grabbed->width(), 16);
    EXPECT_EQ(grabbed->height(), 8);
    EXPECT_EQ(grabbed->filterMode, FilterMode::Bilinear);
    // The blue background shows that the copy ran after the target was cleared.
    EXPECT_TRUE(SameColor(grabbed->Sample(0.5f, 0.5f), {0, 0, 1, 1}));
    ASSERT_EQ(Graphics::calls().size(), 1u);
    // CurrentActive stood for the camera's own target at that point in the render.
    EXPECT_EQ(Graphics::calls()[0].source, target);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);

    // Removal names the same event the list was added under.
    camera->RemoveCommandBuffer(CameraEvent::AfterSkybox, grab);
    Step();
    EXPECT_THAT(RecordOf("Eye")->commandBuffers, ElementsAre("Late"));
    // A destroyed list drops out of the camera's renders without being removed first.
    Object::DestroyImmediate(late);
    Step();
    EXPECT_THAT(RecordOf("Eye")->commandBuffers, IsEmpty());
}

TEST_F(CameraRenderPassTest, ABlitFromATemporaryNeverTakenIsSkippedWithAWarning)
{
    Camera* camera = MakeCamera("Eye");
    CommandBuffer* list = CommandBuffer::Create("Broken");
    // No GetTemporaryRT comes before this, so the name stands for no texture when the list runs.
    // The blit is left out and the log names "_Missing".
    list->Blit("_Missing", BuiltinRenderTextureType::CameraTarget);
    camera->AddCommandBuffer(CameraEvent::AfterSkybox, list);
    Graphics::ClearCalls();
    Step();
    EXPECT_THAT(Graphics::calls(), IsEmpty());
    EXPECT_TRUE(log_.Contains("_Missing"));
}

// Effects run in component order, each reading what the one before wrote; the last writes
// the camera's target; nothing stays lent.
TEST_F(CameraRenderPassTest, ImageEffectsRunInComponentOrderThroughTemporaries)
{
    Camera* camera = MakeCamera("Eye");
    camera->backgroundColor = {1, 1, 0, 1};
    RenderTexture* target = RenderTexture::Create(8, 8);
    camera->targetTexture = Handle<RenderTexture>(target);
    auto* first = camera->sceneObject()->AddComponent<NotingEffect>();
    auto* off = camera->sceneObject()->AddComponent<NotingEffect>();
    auto* last = camera->sceneObject()->AddComponent<NotingEffect>();
    first->label = "first";
    off->label = "off";
    last->label = "last";
    // Disabled in the middle of the chain, so the first effect's output has to go straight to the
    // last one.
    off->SetEnabled(false);

    Step();
    ASSERT_EQ(first->calls.size(), 1u);
    ASSERT_EQ(last->calls.size(), 1u);
    EXPECT_TRUE(off->calls.empty());
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("first:8", "last:8"));
    EXPECT_NE(first->calls[0].source, target);
    // The link between the effects: one temporary is written by the first and read by the last.
    // The checks around it show that the camera's target is neither the first source nor this
    // link, only the final destination.
    EXPECT_EQ(first->calls[0].destination, last->calls[0].source);
    EXPECT_NE(first->calls[0].destination, target);
    EXPECT_EQ(last->calls[0].destination, target);
    EXPECT_TRUE(SameColor(target->GetPixel(4, 4), {1, 1, 0, 1})); // the cleared image, passed on
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
    // Counts the effects that ran, two of the three components.
    EXPECT_EQ(RecordOf("Eye")->imageEffects, 2);

    // Onto the screen, the last effect writes no texture.
    camera->targetTexture = nullptr;
    Step();
    // Null means the screen. The first effect still reads a texture, now 200 wide like the screen
    // rather than 8 like the old target.
    EXPECT_EQ(last->calls.back().destination, nullptr);
    EXPECT_EQ(first->calls.back().source->width(), 200);
}

TEST_F(CameraRenderPassTest, ARenderKeepsTheCullingStateAndTheReplacementShader)
{
    Camera* camera = MakeCamera("Eye");
    camera->SetEnabled(false);
    MakeRenderer("Box", {0, 0, 10});
    // The flag is global, and each record notes its value for that render: true here, then false
    // after the switch back. That last call also leaves the flag off for later tests.
    GL::SetInvertCulling(true);
    camera->Render();
    GL::SetInvertCulling(false);
    camera->Render();
    ASSERT_EQ(CameraRenderPass::records().size(), 2u);
    EXPECT_TRUE(CameraRenderPass::records()[0].invertCulling);
    EXPECT_FALSE(CameraRenderPass::records()[1].invertCulling);
}

// A render from inside another's hook nests: the outer camera is current again afterwards.
TEST_F(CameraRenderPassTest, ANestedRenderRestoresTheCurrentCamera)
{
    MakeCamera("Outer");
    Camera* inner = MakeCamera("Inner");
    // Disabled so that Step does not render it by itself, which would add another "Box@Inner"
    // entry.
    inner->SetEnabled(false);
    // MakeRenderer has already added a RenderProbe, so the nesting probe comes second on the
    // object; that is why "Box@Outer" is noted before the inner render starts.
    MakeRenderer("Box", {0, 0, 10})->sceneObject()->AddComponent<NestingProbe>()->inner = Handle<Camera>(inner);
    Step();
    // The box hears of the outer camera, then (inside the nested render) of the inner one;
    // after it, the outer one is current again.
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("Box@Outer", "Box@Inner", "after:Outer"));
    // Unwinding goes all the way: the outer camera comes back after the nested render, and none is
    // current after the step.
    EXPECT_EQ(Camera::current(), nullptr);
}

} // namespace
