/*
 * Checks which graphic a ray cast at a screen point reports first, across siblings, canvases,
 * sorting layers and cameras, and what lets the pointer through to a graphic below. Each table
 * entry holds a function that builds a scene and the name expected on top. Check runs that
 * function, steps one frame and compares the name with the hit at the centre. PassThrough reuses
 * Check but lays a large graphic down first, so that a hit which passes the upper one has
 * somewhere to land.
 */
#include "pointer_fixture.h"

#include "engine/core/sorting_layers.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

#include <functional>
#include <string>

using namespace Engine;

namespace {

// The builders in the case tables are free lambdas that get the scene by reference, so the helpers
// they call have to be public here.
class RaycastScene : public UiTest::PointerFixture {
public:
    void SetUp() override
    {
        PointerFixture::SetUp();
        // The layers are listed from back to front, so Front is drawn over Default whatever the
        // sorting orders are.
        SortingLayers::SetNames({"Default", "Front"});
    }
    void TearDown() override
    {
        // The layer names are shared by the whole process and would otherwise carry over into
        // later tests.
        SortingLayers::ResetToDefaults();
        PointerFixture::TearDown();
    }

    using PointerFixture::MakeImage;
    using PointerFixture::MakeRect;
    Canvas* mainCanvas() const { return canvas_; }

    // A further root canvas with a ray caster; drawn with the camera when there is one.
    Canvas* MakeCanvas(const std::string& name, int order, Camera* camera = nullptr, const std::string& layer = "Default")
    {
        // A null parent makes this a root canvas, which is sorted by its own layer, order and
        // camera.
        auto* canvas = MakeRect(name, nullptr)->sceneObject()->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        canvas->sortingLayerName = layer;
        if (camera) {
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
            canvas->planeDistance = 10;
        }
        canvas->sceneObject()->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    static Camera* MakeCamera(const std::string& name, float depth)
    {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
    // An image over the screen's centre on the canvas.
    Image* Centre(const std::string& name, Canvas* canvas, Vector2 size = {40, 40})
    {
        return MakeImage(name, {0, 0}, size, canvas->transform());
    }

    // Without a parent the group goes directly under the main canvas; passing another group nests
    // them. With ignoreParents set, only the group itself and those below it decide whether ray
    // casts are blocked, so a non-blocking group further up has no effect.
    RectTransform* Group(const std::string& name, bool blocks, bool ignoreParents, Transform* parent = nullptr)
    {
        RectTransform* rect = MakeRect(name, parent ? parent : canvas_->transform());
        auto* group = rect->sceneObject()->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(blocks);
        group->SetIgnoreParentGroups(ignoreParents);
        return rect;
    }

    using PointerFixture::TopAt;
    using PointerFixture::Step;
};

struct SceneCase {
    const char* name;
    std::function<void(RaycastScene&)> build;
    // Compared by object name, so a scene needs distinct names for the graphics that compete.
    const char* top; // the first hit at the screen's centre; "" for none
};

class TopHit : public RaycastScene, public ::testing::WithParamInterface<SceneCase> {
protected:
    void Check()
    {
        SCOPED_TRACE(GetParam().name);
        // The scene must be built before the step, as that frame is what places its camera
        // canvases.
        GetParam().build(*this);
        Step(); // camera canvases take their place in the render phase
        EXPECT_EQ(TopAt({100, 50}), GetParam().top);
    }
};

TEST_P(TopHit, IsTheGraphicDrawnOnTopThatTakesThePointer) { Check(); }

const SceneCase orderCases[] = {
    {"a later sibling over an earlier one",
     [](RaycastScene& s) {
         s.Centre("First", s.mainCanvas());
         s.Centre("Second", s.mainCanvas());
     },
     "Second"},
    {"a child over its parent",
     [](RaycastScene& s) { s.MakeImage("Child", {0, 0}, {20, 20}, s.Centre("Parent", s.mainCanvas(), {60, 60})->transform()); },
     "Child"},
    {"the parent's later sibling over the parent's child",
     [](RaycastScene& s) {
         s.MakeImage("Child", {0, 0}, {20, 20}, s.Centre("Parent", s.mainCanvas(), {60, 60})->transform());
         // The uncle comes after the parent among the canvas's children, so it is drawn after the
         // parent's whole subtree, child included.
         s.Centre("Uncle", s.mainCanvas(), {80, 80});
     },
     "Uncle"},
    {"a higher sorting order over a later canvas",
     [](RaycastScene& s) {
         s.Centre("High", s.MakeCanvas("Upper", 3));
         s.Centre("Low", s.mainCanvas());
     },
     "High"},
    {"the sorting layer before the order",
     [](RaycastScene& s) {
         // Order 0 in Front wins against order 9 in Default; the order counts only within one
         // layer.
         s.Centre("Front", s.MakeCanvas("FrontCanvas", 0, nullptr, "Front"));
         s.Centre("Ordered", s.MakeCanvas("Ordered", 9));
     },
     "Front"},
    {"an overlay over a camera canvas of any order",
     [](RaycastScene& s) {
         s.Centre("Overlay", s.mainCanvas());
         // Even an order of 50 does not lift a canvas drawn with a camera above an overlay.
         s.Centre("Seen", s.MakeCanvas("CameraCanvas", 50, RaycastScene::MakeCamera("Camera", 0)));
     },
     "Overlay"},
    {"the deeper camera's canvas over a higher order",
     [](RaycastScene& s) {
         // With the main overlay canvas inactive, only the two camera canvases compete. Depth 2
         // with order 0 wins against depth 1 with order 7, so the camera's depth is compared
         // before the order.
         s.mainCanvas()->sceneObject()->SetActive(false);
         s.Centre("Near", s.MakeCanvas("NearCanvas", 0, RaycastScene::MakeCamera("Deep", 2)));
         s.Centre("Far", s.MakeCanvas("FarCanvas", 7, RaycastScene::MakeCamera("Shallow", 1)));
     },
     "Near"},
    {"a canvas without a ray caster is not hit",
     [](RaycastScene& s) {
         s.Centre("Reachable", s.mainCanvas());
         Canvas* blind = s.MakeCanvas("Blind", 5);
         // At order 5 this canvas would come first if it could be hit. Immediate destruction makes
         // sure the ray caster is gone before the query.
         Object::DestroyImmediate(blind->sceneObject()->GetComponent<GraphicRaycaster>());
         s.Centre("Unreachable", blind);
     },
     "Reachable"},
};

INSTANTIATE_TEST_SUITE_P(Order, TopHit, ::testing::ValuesIn(orderCases));

// Each case puts "Top" over "Below"; the point at the centre reaches "Below" when "Top"
// lets it through.
const SceneCase passCases[] = {
    {"a plain graphic takes the pointer", [](RaycastScene& s) { s.Centre("Top", s.mainCanvas()); }, "Top"},
    {"a graphic that is no ray-cast target",
     [](RaycastScene& s) { s.Centre("Top", s.mainCanvas())->raycastTarget = false; }, "Below"},
    {"a disabled graphic", [](RaycastScene& s) { s.Centre("Top", s.mainCanvas())->SetEnabled(false); }, "Below"},
    {"a group above that lets ray casts through",
     [](RaycastScene& s) {
         // The outer group blocks and the inner one does not, and neither ignores its parents: one
         // non-blocking group on the way up is enough to let the pointer through.
         s.MakeImage("Top", {0, 0}, {40, 40}, s.Group("Group", false, false, s.Group("Outer", true, false)));
     },
     "Below"},
    {"a non-blocking group above a group that ignores its parents",
     [](RaycastScene& s) { s.MakeImage("Top", {0, 0}, {40, 40}, s.Group("Own", true, true, s.Group("Group", false, false))); },
     "Top"},
    {"a rect mask that does not hold the point",
     [](RaycastScene& s) {
         // The mask is 40 wide and moved 60 to the right, so it spans x 140 to 180 on the screen.
         // The child's offset of -60 brings it back to x 80 to 120, under the point but outside
         // the mask.
         RectTransform* mask = s.MakeRect("Mask", s.mainCanvas()->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {60, 0}});
         mask->sceneObject()->AddComponent<RectMask>();
         s.MakeImage("Top", {-60, 0}, {40, 40}, mask);
     },
     "Below"},
    {"a rect mask that holds the point",
     [](RaycastScene& s) {
         // Here the mask spans x 90 to 130 and the child x 80 to 120, so the centre at 100 lies in
         // both.
         RectTransform* mask = s.MakeRect("Mask", s.mainCanvas()->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {10, 0}});
         mask->sceneObject()->AddComponent<RectMask>();
         s.MakeImage("Top", {-10, 0}, {40, 40}, mask);
     },
     "Top"},
};

// A class of its own, because a parameterized suite runs with the cases instantiated for its
// fixture class; these cases would otherwise share a suite with the order cases.
class PassThrough : public TopHit {
protected:
    void SetUp() override
    {
        TopHit::SetUp();
        // Made before the case's own graphics, so it is the earlier sibling and lies beneath them.
        Centre("Below", mainCanvas(), {100, 100});
    }
};

TEST_P(PassThrough, ReachesWhatLiesBelow) { Check(); }

INSTANTIATE_TEST_SUITE_P(Blocking, PassThrough, ::testing::ValuesIn(passCases));

TEST_F(RaycastScene, AHitKnowsItsPlaceAndCamera)
{
    Camera* camera = MakeCamera("Camera", 0);
    Image* seen = Centre("Seen", MakeCanvas("CameraCanvas", 4, camera));
    // The camera canvas has to pass through a render phase before it can be hit in its place.
    Step();
    PointerEventData data;
    data.position = {100, 50};
    std::vector<RaycastResult> hits;
    system_->RaycastAll(data, hits);
    // Stops the test here when nothing was hit, since front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().sceneObject.Get(), seen->sceneObject());
    EXPECT_EQ(hits.front().camera.Get(), camera);
    EXPECT_EQ(hits.front().sortingOrder, 4);
    // Only x and y are compared; the depth of the hit is left open.
    EXPECT_TRUE(UiTest::Near(Vector2(hits.front().worldPosition.x, hits.front().worldPosition.y),
                             Vector2(seen->transform()->position().x, seen->transform()->position().y)));
    EXPECT_EQ(TopAt({5, 5}), "");
}

} // namespace
