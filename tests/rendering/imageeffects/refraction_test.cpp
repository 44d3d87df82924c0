#include "engine/rendering/camera_event.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/render_texture.h"
#include "reflection_fixture.h"
#include "rendering/imageeffects/refraction.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::Rendering::Refraction;

namespace ReflectionTests {
namespace {

class RefractionTest : public ReflectionTest {
protected:
    Camera* MakeCamera(const std::string& name, const Vector3& position)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }
    // A refracting box ahead of both cameras.
    Refraction* MakeGlass()
    {
        SceneObject* glass = SceneObject::Create("Glass");
        glass->transform()->SetPosition({0, 0, 10});
        glass->AddComponent<MeshFilter>()->sharedMesh = Handle<Mesh>(cube);
        glass->AddComponent<MeshRenderer>();
        return glass->AddComponent<Refraction>();
    }
};

// Each camera that draws the object gets one "Grab screen" list at the event, made on its first
// render; the list copies the camera's current target into "_GrabTexture".
TEST_F(RefractionTest, EveryCameraDrawingTheObjectGetsOneGrabList)
{
    Camera* left = MakeCamera("Left", {-1, 0, 0});
    Camera* right = MakeCamera("Right", {1, 0, 0});
    Camera* away = MakeCamera("Away", {0, 0, 30}); // looks away from the glass
    Refraction* glass = MakeGlass();
    Frames(3);
    EXPECT_EQ(glass->cameraCount(), 2);
    for (Camera* camera : {left, right}) {
        const std::vector<CommandBuffer*> lists = camera->GetCommandBuffers(CameraEvent::AfterSkybox);
        ASSERT_EQ(lists.size(), 1u) << camera->name();
        EXPECT_EQ(lists[0]->name(), "Grab screen");
        EXPECT_EQ(lists[0], glass->CommandBufferOf(camera));
    }
    EXPECT_EQ(away->commandBufferCount(), 0);
    Texture* grabbed = Shader::GetGlobalTexture("_GrabTexture");
    ASSERT_NE(grabbed, nullptr);
    EXPECT_EQ(grabbed->width(), 1280);
    EXPECT_EQ(grabbed->height(), 720);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);

    glass->SetEnabled(false);
    EXPECT_EQ(glass->cameraCount(), 0);
    EXPECT_EQ(left->commandBufferCount(), 0);
    EXPECT_EQ(right->commandBufferCount(), 0);
}

// A camera destroyed while it holds a list is skipped when the lists are dropped.
TEST_F(RefractionTest, ACameraDestroyedMeanwhileIsSkippedWhenTheListsAreDropped)
{
    Camera* kept = MakeCamera("Kept", {0, 0, 0});
    Camera* gone = MakeCamera("Gone", {0, 1, 0});
    Refraction* glass = MakeGlass();
    Step();
    ASSERT_EQ(glass->cameraCount(), 2);
    Object::DestroyImmediate(gone->sceneObject());
    glass->SetEnabled(false);
    EXPECT_EQ(glass->cameraCount(), 0);
    EXPECT_EQ(kept->commandBufferCount(), 0);
}

// With a shader the copy goes through a hidden material of it; without render textures the
// component switches itself off.
TEST_F(RefractionTest, TheCopyUsesTheShadersMaterialAndNeedsRenderTextures)
{
    MakeCamera("Eye", {0, 0, 0});
    Refraction* glass = MakeGlass();
    glass->shader = Handle<Shader>(Shader::Find("Test/Refracting"));
    Graphics::ClearCalls();
    Step();
    ASSERT_NE(glass->material(), nullptr);
    EXPECT_EQ(glass->material()->hideFlags(), static_cast<std::uint32_t>(HideAndDontSave));
    ASSERT_EQ(Graphics::calls().size(), 1u);
    EXPECT_EQ(Graphics::calls()[0].shaderName(), "Test/Refracting");

    glass->SetEnabled(false);
    DeviceProfile profile = SystemInfo::Desktop();
    profile.supportsRenderTextures = false;
    SystemInfo::SetProfile(profile);
    glass->SetEnabled(true);
    EXPECT_FALSE(glass->enabled());
}

} // namespace
} // namespace ReflectionTests
