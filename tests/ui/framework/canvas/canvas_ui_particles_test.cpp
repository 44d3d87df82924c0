/*
 * Checks the particle effects shown inside a canvas. One part covers the renderer that turns live
 * particles into a canvas mesh: where the quads land, which texture they take, how trails get a
 * child object and when the ordinary particle renderer is switched off. The other part covers the
 * component that copies the canvas's sorting layer and order to particle renderers. The fixture
 * stops the particle system, so the tests place the particles themselves, run a frame and read
 * back what the canvas draws.
 */
#include "engine/ui/graphic_fixture.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "ui/framework/canvas/ui_particle_system.h"
#include "ui/framework/canvas/ui_particle_system_renderer.h"

#include <array>
#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using UiTest::Layout;

namespace {

::testing::AssertionResult SameCorners(const std::vector<Vector3>& actual, const std::array<Vector2, 4>& expected)
{
    // The size comes first because the loop below indexes the actual vertices by the expected
    // count. The corners are compared in order, so a turned quad fails even if it covers the same
    // area.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " vertices, not one quad";
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!UiTest::Near(Vector2(actual[i]), expected[i]))
            return ::testing::AssertionFailure() << Vector2(actual[i]).ToString() << " is not near "
                                                 << expected[i].ToString() << " at corner " << i;
    return ::testing::AssertionSuccess();
}

// A particle effect on a UI object under an overlay canvas: at (100, 50) on the screen, turned
// a quarter clockwise and scaled by 2, its system stopped so that only the test makes particles.
class CanvasUIParticlesTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        RectTransform* rect = MakeRect("Sparks", canvas_->transform());
        rect->SetPosition({100, 50, 0});
        rect->SetRotation(Quaternion::Euler(0, 0, -90));
        rect->SetLocalScale({2, 2, 2});
        object_ = rect->sceneObject();
        // The system and its own renderer are in place before the UI renderer is added, so it
        // finds both from the start.
        system_ = object_->AddComponent<ParticleSystem>();
        system_->Stop();
        system_->emissionEnabled = false;
        particleRenderer_ = object_->AddComponent<ParticleSystemRenderer>();
        ui_ = object_->AddComponent<UIParticleSystemRenderer>();
    }

    // Replaces the whole set of live particles with a single one, so that the mesh should hold
    // exactly one quad.
    void Only(Vector3 position, float size, Vector3 velocity = {})
    {
        Particle particle;
        particle.position = position;
        particle.size = size;
        particle.velocity = velocity;
        system_->SetParticles({particle});
    }

    // The latest frame's vertices of the renderer, in screen pixels.
    static std::vector<Vector3> OnScreen(const Graphic& graphic)
    {
        // Stays empty both when the canvas draws nothing for the graphic and when the mesh has no
        // vertices; a test that must tell the two apart asks DrawOf itself.
        std::vector<Vector3> out;
        if (const CanvasDraw* draw = DrawOf(graphic))
            for (const Vector3& v : draw->mesh->vertices())
                out.push_back(draw->localToWorld.MultiplyPoint3x4(v));
        return out;
    }

    // Looks by name among the direct children, so that a second trail object would be counted and
    // not hidden by the first.
    std::vector<SceneObject*> TrailChildren() const
    {
        std::vector<SceneObject*> found;
        for (SceneObject* child : object_->children())
            if (child->name() == UIParticleSystemRenderer::trailObjectName)
                found.push_back(child);
        return found;
    }

    SceneObject* object_ = nullptr;
    ParticleSystem* system_ = nullptr;
    ParticleSystemRenderer* particleRenderer_ = nullptr;
    UIParticleSystemRenderer* ui_ = nullptr;
};

TEST_F(CanvasUIParticlesTest, ASystemWithoutLiveParticlesGivesAnEmptyMeshAndTheCanvasDrawsNothing)
{
    // A frame with one particle fills the mesh first, so the check below covers the clearing of an
    // old quad and not just a mesh that was never filled.
    Only({3, 0, 0}, 2);
    Step();
    system_->SetParticles({});
    Step();
    const CanvasDraw* draw = DrawOf(*ui_);
    // The draw entry itself remains; it is the mesh in it that holds no geometry.
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->mesh.Get(), ui_->particlesMesh());
    EXPECT_TRUE(draw->mesh->vertices().empty());
    EXPECT_TRUE(draw->mesh->triangles().empty());
}

// The corners are listed as the quad's own, before any turn, so their order on the screen tells
// whether the quad was turned with the object.
struct SpaceCase {
    std::string name;
    ParticleSystemSimulationSpace space;
    Vector3 position;
    float size;
    std::array<Vector2, 4> onScreen; // lower left, upper left, upper right, lower right of the quad
};

TEST_F(CanvasUIParticlesTest, TheBakedParticlesShowWhereTheirSimulationSpacePutsThem)
{
    using Space = ParticleSystemSimulationSpace;
    // Local: (3, 0) scaled by 2 and turned clockwise becomes (0, -6), so the centre is (100, 44),
    // and half of the 4 pixels goes to each side. World: the position and the size of 4 are taken
    // as they are, without the object's scale. Custom: the corner (2, -1) of the object is scaled
    // to (4, -2) and turned to (-2, -4), which puts the quad's lower left at (98, 46).
    const SpaceCase cases[] = {
        // (3, 0) of the system is 6 pixels below it; the quad of size 2 is 4 pixels wide on the
        // screen and faces the viewer upright.
        {"local", Space::Local, {3, 0, 0}, 2, {{{98, 42}, {98, 46}, {102, 46}, {102, 42}}}},
        {"world", Space::World, {120, 60, 0}, 4, {{{118, 58}, {118, 62}, {122, 62}, {122, 58}}}},
        // Taken as coordinates of the object, turned with it: the mesh keeps its shape
        // instead of collapsing to a point.
        {"custom", Space::Custom, {3, 0, 0}, 2, {{{98, 46}, {102, 46}, {102, 42}, {98, 42}}}},
    };
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one system, so both its space and its particle are set anew before the
        // frame.
        system_->simulationSpace = c.space;
        Only(c.position, c.size);
        Step();
        EXPECT_TRUE(SameCorners(OnScreen(*ui_), c.onScreen));
    }
}

TEST_F(CanvasUIParticlesTest, InPlayTheParticlesShowOnlyThroughTheCanvas)
{
    {
        // The block ends this mode before play mode is set, so that the two scopes do not overlap.
        const ScopedPlayMode editing(false);
        Step();
        EXPECT_TRUE(particleRenderer_->enabled());
    }
    const ScopedPlayMode playing(true);
    Step();
    // Left enabled in play, the particle renderer would draw the same particles a second time
    // beside the canvas.
    EXPECT_FALSE(particleRenderer_->enabled());
}

TEST_F(CanvasUIParticlesTest, TrailsSwitchedOnAtRunTimeGetOneHiddenChildThatIsOnlyDisabledWhenTheyGoOff)
{
    // The particle needs a velocity, since one that stands still leaves no trail behind it.
    Only({0, 0, 0}, 2, {0, 40, 0});
    Step();
    EXPECT_TRUE(TrailChildren().empty());

    system_->trails.enabled = true;
    // Several frames, so that the particle has moved far enough for its trail to have some length.
    Frames(3);
    ASSERT_EQ(TrailChildren().size(), 1u);
    SceneObject* child = TrailChildren()[0];
    EXPECT_EQ(child->hideFlags(), HideAndDontSave);
    auto* trail = child->GetComponent<UIParticleSystemRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->isTrail);
    EXPECT_EQ(trail->cachedParticleSystem.Get(), system_);
    EXPECT_EQ(ui_->trailParticleSystemRenderer.Get(), trail);
    // A band behind the particle, drawn in the child; the particle itself in this object.
    EXPECT_FALSE(OnScreen(*trail).empty());
    EXPECT_EQ(OnScreen(*ui_).size(), 4u);

    system_->trails.enabled = false;
    Step();
    // Switching trails off keeps the child and only disables its renderer, which is why the
    // pointer stays usable and the count is still one after they come back.
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(DrawOf(*trail), nullptr);
    system_->trails.enabled = true;
    Step();
    EXPECT_EQ(TrailChildren().size(), 1u);
    EXPECT_TRUE(trail->enabled());

    // Disabling works at once, without a frame: the trail's renderer goes off with its owner, and
    // the owner gives up its mesh.
    ui_->SetEnabled(false);
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(ui_->particlesMesh(), nullptr);

    // The child belongs to the renderer and goes with it, so the trail pointer must not be used
    // from here on.
    Object::Destroy(ui_);
    Step();
    EXPECT_TRUE(TrailChildren().empty());
}

// What the renderer can draw its texture from in one case, and which of the sources should win.
struct TextureCase {
    std::string name;
    bool playing;
    bool trail;
    bool spriteSheet;
    ParticleSystemAnimationMode mode;
    bool materials;
    int expected; // 0 the sprite's, 1 the shared material's, 2 the trail material's, 3 plain white
};

TEST_F(CanvasUIParticlesTest, TheTextureComesFromTheSpriteSheetOrTheParticleMaterialsElsePlainWhite)
{
    using Mode = ParticleSystemAnimationMode;
    // A trail looks only at the trail material. Otherwise the sprite wins if the sheet is on and
    // in sprite mode, then the particle material; a grid sheet leaves the sprite unused although
    // the list holds one.
    const TextureCase cases[] = {
        {"the first sprite of a sprite sheet", true, false, true, Mode::Sprites, true, 0},
        {"a grid sheet: the material", true, false, true, Mode::Grid, true, 1},
        {"in play: the renderer's own copy of the material", true, false, false, Mode::Sprites, true, 1},
        {"outside play: the shared material", false, false, false, Mode::Sprites, true, 1},
        {"trails: the trail material, whatever the sheet", true, true, true, Mode::Sprites, true, 2},
        {"no materials", true, false, false, Mode::Sprites, false, 3},
    };
    // Three separate textures, so that comparing pointers is enough to tell which source was used.
    Texture2D* spriteTexture = Texture2D::Create(4, 4);
    Texture2D* sharedTexture = Texture2D::Create(4, 4);
    Texture2D* trailTexture = Texture2D::Create(4, 4);
    Material* shared = Material::Create(Shader::Find("Mewsly/Unlit/Texture"));
    shared->SetMainTexture(sharedTexture);
    Material* trailMaterial = Material::Create(Shader::Find("Mewsly/Unlit/Texture"));
    trailMaterial->SetMainTexture(trailTexture);
    Sprite* sprite = Sprite::Create(spriteTexture, Rect(0, 0, 4, 4));
    for (const TextureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the materials, because the renderer reads its own copy in play and the shared
        // material outside it. Both lead to the same texture, so the two cases expect the same
        // result.
        const ScopedPlayMode mode(c.playing);
        system_->textureSheetAnimation.enabled = c.spriteSheet;
        system_->textureSheetAnimation.mode = c.mode;
        system_->textureSheetAnimation.sprites = {Handle<Sprite>(sprite)};
        particleRenderer_->SetSharedMaterial(c.materials ? shared : nullptr);
        particleRenderer_->trailMaterial = Handle<Material>(c.materials ? trailMaterial : nullptr);
        ui_->isTrail = c.trail;
        Texture* texture = ui_->mainTexture();
        switch (c.expected) {
        case 0: EXPECT_EQ(texture, spriteTexture); break;
        case 1: EXPECT_EQ(texture, sharedTexture); break;
        case 2: EXPECT_EQ(texture, trailTexture); break;
        default:
            ASSERT_NE(texture, nullptr);
            // There is no fixed texture to compare with in the fallback, so its colour is read
            // instead.
            auto* white = dynamic_cast<Texture2D*>(texture);
            ASSERT_NE(white, nullptr);
            EXPECT_EQ(white->GetPixel(0, 0), Color::white);
        }
    }
    ui_->isTrail = false;
    // The last case took the materials away, so the shared one is put back before asking what the
    // canvas renders with.
    particleRenderer_->SetSharedMaterial(shared);
    EXPECT_EQ(ui_->materialForRendering(), shared);
}

class UIParticleSystemTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        // Values that differ from a new renderer's layer \"Default\" and order 0, so that copying
        // them can be seen.
        canvas_->sortingLayerName = "UI";
        canvas_->sortingOrder = 5;
    }
};

TEST_F(UIParticleSystemTest, RenderersTakeTheCanvasLayerAndAnOrderAboveItAtWakeAndOnANewParent)
{
    SceneObject* effect = SceneObject::Create("Effect");
    auto* own = effect->AddComponent<ParticleSystemRenderer>();
    SceneObject* below = SceneObject::Create("Below");
    below->SetParent(effect);
    // An inactive child has to be reached as well, or it would show with the wrong order once it
    // is switched on.
    below->SetActive(false);
    auto* inner = below->AddComponent<ParticleSystemRenderer>();

    auto* sorting = effect->AddComponent<UIParticleSystem>();
    sorting->offset = 2;
    EXPECT_EQ(own->sortingLayerName, "Default"); // no canvas above it yet

    // The new parent alone has to trigger the update; no frame runs and nothing is called. The
    // order is the canvas's 5 plus the offset of 2.
    effect->SetParent(canvas_->sceneObject());
    EXPECT_EQ(own->sortingLayerName, "UI");
    EXPECT_EQ(own->sortingOrder, 7);
    EXPECT_EQ(inner->sortingLayerName, "UI");
    EXPECT_EQ(inner->sortingOrder, 7);
}

TEST_F(UIParticleSystemTest, WithoutChildrenOnlyTheOwnRendererChangesAndNoneIsAddedWhenThereIsNone)
{
    SceneObject* effect = MakeRect("Effect", canvas_->transform())->sceneObject();
    auto* sorting = effect->AddComponent<UIParticleSystem>();
    sorting->includeChildren = false;
    // Made after the component woke with its default of including children, so that this first
    // update cannot have touched the renderer below.
    SceneObject* below = SceneObject::Create("Below");
    below->SetParent(effect);
    auto* inner = below->AddComponent<ParticleSystemRenderer>();
    // Called with no renderer on the object itself, which must neither fail nor add one.
    sorting->UpdateSortingOrder();
    EXPECT_EQ(effect->GetComponent<Renderer>(), nullptr);
    EXPECT_EQ(inner->sortingLayerName, "Default");
    EXPECT_EQ(inner->sortingOrder, 0);

    auto* own = effect->AddComponent<ParticleSystemRenderer>();
    // The renderer came later than the last update, so the sorting is asked for again; 5 plus the
    // default offset of 1 makes 6.
    sorting->UpdateSortingOrder();
    EXPECT_EQ(own->sortingLayerName, "UI");
    EXPECT_EQ(own->sortingOrder, 6);
    EXPECT_EQ(inner->sortingOrder, 0);
}

} // namespace
