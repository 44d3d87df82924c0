// The look the shipped scenes give a player before any art: a lit room with furniture and
// cats of simple shapes, a camera clearing to a colour, and a canvas with the product's
// name and, in the main scene, a button that answers a press.
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

using namespace Engine;

// Loads a scene by name into the test engine and offers checks on its root objects and on the log.
// It is used directly for the press test and as the base of the parameterised look test.
class ShippedSceneTest : public TestSupport::EngineTest {
protected:
    ShippedSceneTest() : EngineTest(RuntimeOptions{false, true}) {}

    Scene& Load(const std::string& name)
    {
        // The load is asynchronous, so frames must pass before the scene can be looked up by name.
        auto load = SceneManager::LoadSceneAsync(name);
        Frames(3);
        EXPECT_TRUE(load->isDone());
        SceneHandle scene = SceneManager::GetSceneByName(name);
        EXPECT_TRUE(scene);
        return *scene;
    }
    // Looks at root objects and not at their children; the first match wins, and nullptr means
    // there is none.
    static SceneObject* Root(Scene& scene, const std::string& name)
    {
        for (SceneObject* root : scene.GetRootObjects())
            if (root->name() == name)
                return root;
        return nullptr;
    }
    void ExpectNoWarnings()
    {
        // Reports each warning or error line as its own failure, so one run shows them all.
        for (const auto& line : log_.Messages())
            if (line.type != LogType::Log)
                ADD_FAILURE() << line.message;
    }
};

// The parameter is the name of the scene to load.
class PlaceholderLookTest : public ShippedSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlaceholderLookTest, EveryShapeIsDrawnWithAMeshAndMaterialsOfKnownShaders)
{
    ScopedPlayMode playing(true);
    Scene& scene = Load(GetParam());
    ExpectNoWarnings();
    for (const char* root : {"Room", "Cats", "Light", "TitleCanvas"})
        EXPECT_NE(Root(scene, root), nullptr) << root;

    // Collected over the whole scene, so the two shaders expected below may sit on different
    // objects.
    std::set<std::string> shaders;
    int renderers = 0;
    for (SceneObject* root : scene.GetRootObjects())
        for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            ++renderers;
            const std::string where = renderer->sceneObject()->name();
            auto* filter = renderer->sceneObject()->GetComponent<MeshFilter>();
            // The fatal checks guard the dereferences that follow them; the object's name in the
            // message tells which shape failed.
            ASSERT_NE(filter, nullptr) << where;
            ASSERT_NE(filter->sharedMesh.Get(), nullptr) << where;
            EXPECT_FALSE(filter->sharedMesh->triangles().empty()) << where;
            ASSERT_EQ(renderer->sharedMaterials.size(), 1u) << where;
            Material* material = renderer->sharedMaterial();
            ASSERT_NE(material, nullptr) << where;
            ASSERT_NE(material->shader(), nullptr) << where << ": " << material->shaderName();
            shaders.insert(material->shaderName());
        }
    EXPECT_GE(renderers, 8);
    EXPECT_TRUE(shaders.contains("Mewsly/Lit/Color"));
    EXPECT_TRUE(shaders.contains("Mewsly/Unlit/Texture"));

    ASSERT_FALSE(Light::allLights().empty());
    // The dot product with down is 1 for light falling straight down, 0 for level light and
    // negative for light from below.
    EXPECT_GT(Vector3::Dot(Light::allLights().front()->direction(), Vector3::down), 0.0f) << "the light shines down";
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Opaque black is the one colour ruled out here; the exact colour is left to the scene.
    EXPECT_NE(camera->backgroundColor, (Color{0.0f, 0.0f, 0.0f, 1.0f})) << "the camera clears to a colour of its own";

    SceneObject* canvas = Root(scene, "TitleCanvas");
    ASSERT_NE(canvas, nullptr);
    SceneObject* title = canvas->Find("Title");
    ASSERT_NE(title, nullptr);
    auto* text = title->GetComponent<UIText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Mewsly");
    EXPECT_EQ(text->fontName(), "DejaVuSans");
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, PlaceholderLookTest, ::testing::Values("FirstScene", "Main"));

using MainScenePressTest = ShippedSceneTest;

// The mouse held over the button tints it; let go, it returns to its resting colour.
TEST_F(MainScenePressTest, TheButtonTintsWhilePressedAndRecoversWhenReleased)
{
    ScopedPlayMode playing(true);
    Scene& scene = Load("Main");
    SceneObject* canvas = Root(scene, "TitleCanvas");
    ASSERT_NE(canvas, nullptr);
    SceneObject* button = canvas->Find("PressButton");
    ASSERT_NE(button, nullptr);
    auto* image = button->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // Read before any input is queued, so it serves as the reference for hovering and for
    // recovery.
    const Color resting = image->color();

    // The button sits at the bottom centre, 80 to 190 pixels up.
    InputFrame over;
    // 135 is the middle of the button's height: (80 + 190) / 2.
    over.mousePosition = {static_cast<float>(Screen::width()) / 2.0f, 135.0f, 0.0f};
    Input::Enqueue(over);
    Step();
    EXPECT_EQ(image->color(), resting) << "hovering does not tint";
    InputFrame pressed = over;
    pressed.mouseButtons[0] = true;
    // One input is queued for each of the 20 frames stepped next, so the button counts as held
    // throughout and the tint has time to develop.
    for (int i = 0; i < 20; ++i)
        Input::Enqueue(pressed);
    Frames(20);
    EXPECT_NE(image->color(), resting);
    EXPECT_GT(image->color().r, resting.r) << "it turns towards the warm pressed colour";

    // The mouse stays where it was with its button up, so the recovery comes from the release and
    // not from leaving the button.
    for (int i = 0; i < 20; ++i)
        Input::Enqueue(over);
    Frames(20);
    EXPECT_EQ(image->color(), resting);
    // Checked last, so it covers the load as well as the press and release.
    ExpectNoWarnings();
}

} // namespace
