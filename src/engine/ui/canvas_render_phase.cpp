/*
 * Gathers what the enabled canvases want drawn into one ordered list per frame and hands it to the
 * drawing backend. A runtime service holds the registered canvases, the callbacks and the backend,
 * and its constructor hooks the whole sequence into the render phase. Roots are laid out and
 * queued rebuilds run before the hierarchies are walked, so the list sees finished meshes and
 * positions. The walk makes one batch per sorting canvas; outside draw groups become batches too,
 * and one stable sort orders them all before they are flattened.
 */
#include "engine/ui/canvas_render_phase.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/canvas_draw_recorder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct RenderState {
    RenderState()
    {
        // The hook captures nothing: Render is static and looks the state up through State() when
        // it runs.
        Runtime::Current().AddPhaseHook(FramePhase::Render, [] { Render(); });
    }

    static void Render();

    Callback<void()> willRender;
    Callback<void(std::vector<CanvasDrawGroup>&)> drawSources;
    std::unique_ptr<CanvasDrawBackend> backend = std::make_unique<CanvasDrawRecorder>();
    std::vector<Handle<Canvas>> canvases; // enabled, in enabling order
};

RenderState& State() { return Runtime::Current().Service<RenderState>(); }

// Where the object stands among all objects: its scene's place, then the sibling index of
// each object from its root down, so that keys compare in hierarchy order.
std::vector<int> HierarchyKey(const SceneObject& object)
{
    // Built from the object upwards with the scene added last, then reversed. An object with
    // sibling index 2 under a root with index 1 in the first scene collects {2, 1, 0} and returns
    // {0, 1, 2}.
    std::vector<int> key;
    for (const SceneObject* o = &object; o; o = o->parent())
        key.push_back(o->GetSiblingIndex());
    const std::vector<Scene*> scenes = Runtime::Current().AllScenes();
    // A scene missing from the list gets the number of scenes as its place, so its objects sort
    // after those of listed scenes.
    key.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), object.scene()) - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// The enabled root canvases in hierarchy order.
std::vector<Canvas*> EnabledRootCanvases()
{
    // Each key is worked out once and kept beside its canvas, so the sort does not climb the
    // hierarchy at every comparison.
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (const Handle<Canvas>& handle : State().canvases)
        if (Canvas* canvas = handle.Get();
            canvas && canvas->isActiveAndEnabled() && !canvas->IsDestroyRequested() && canvas->isRootCanvas())
            roots.emplace_back(HierarchyKey(*canvas->sceneObject()), canvas);
    // Vectors compare element by element and a prefix comes first: {0, 1} sorts before {0, 1, 3},
    // and that before {0, 2}.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> ordered;
    ordered.reserve(roots.size());
    for (const auto& root : roots)
        ordered.push_back(root.second);
    return ordered;
}

// The draws of one sorting canvas, with what orders it among the others.
struct Batch {
    const Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    int cameraPlace = 0; // in the cameras' drawing order
    int layer = 0;
    int order = 0;
    std::vector<CanvasDraw> draws;
};

// The root is exempt from the check because EnabledRootCanvases has already tested it.
bool DrawsBelow(const SceneObject& object, const Canvas* root)
{
    // A disabled canvas (other than through its object) hides what it holds.
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas != root && (!canvas->enabled() || canvas->IsDestroyRequested()))
            return false;
    return true;
}

// Appends a batch for the root and one for each nested canvas that overrides sorting, then files
// every renderer it reaches under one of them. Batches are named by index, not by reference,
// because adding a nested batch can move the vector's storage.
void CollectRoot(Canvas& root, Camera* camera, int cameraPlace, std::vector<Batch>& batches)
{
    const std::size_t rootBatch = batches.size();
    batches.push_back({&root, camera, cameraPlace, root.sortingLayerValue(), root.sortingOrder, {}});
    // Depth first in hierarchy order, each object with the batch it draws into.
    std::vector<std::pair<SceneObject*, std::size_t>> stack{{root.sceneObject(), rootBatch}};
    while (!stack.empty()) {
        // A copy, since pop_back destroys the entry and batch may be changed below.
        auto [object, batch] = stack.back();
        stack.pop_back();
        // Skipping here also leaves the children off the stack, so the whole subtree draws
        // nothing.
        if (!object->activeInHierarchy() || !DrawsBelow(*object, &root))
            continue;
        if (object != root.sceneObject())
            if (Canvas* nested = object->GetComponent<Canvas>(); nested && nested->overrideSorting) {
                // The object's own renderers and everything below it now go to the new batch.
                // Camera and place stay those of the root, so overriding the sorting does not move
                // a nested canvas to another camera.
                batch = batches.size();
                batches.push_back({nested, camera, cameraPlace, nested->sortingLayerValue(), nested->sortingOrder, {}});
            }
        for (CanvasRenderer* renderer : object->GetComponents<CanvasRenderer>()) {
            if (renderer->IsDestroyRequested() || !renderer->GetMesh())
                continue;
            CanvasDraw draw;
            // This is the canvas the draw sorts with; under a nested canvas that does not override
            // sorting, it is still the outer one.
            draw.canvas = Handle<Component>(const_cast<Canvas*>(batches[batch].canvas));
            draw.renderer = Handle<Component>(renderer);
            draw.camera = Handle<Camera>(camera);
            draw.sortingLayer = batches[batch].layer;
            draw.sortingOrder = batches[batch].order;
            draw.mesh = Handle<Mesh>(renderer->GetMesh());
            draw.texture = Handle<Texture>(renderer->GetTexture());
            draw.material = Handle<Material>(renderer->GetMaterial());
            draw.localToWorld = renderer->transform()->localToWorldMatrix();
            draw.clipping = renderer->hasRectClipping();
            draw.clipRect = renderer->clipRect();
            draw.inheritedAlpha = renderer->GetInheritedAlpha();
            draw.color = renderer->GetColor();
            // The colour already includes the groups' alpha: 0.8 under a group alpha of 0.5
            // becomes 0.4. A backend that uses this colour must not multiply by inheritedAlpha
            // again.
            draw.color.a *= draw.inheritedAlpha;
            batches[batch].draws.push_back(std::move(draw));
        }
        // Pushed last to first, so the first child is popped next and its whole subtree is
        // collected before its sibling's.
        const std::vector<SceneObject*> children = object->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(*it, batch);
    }
}

void RenderState::Render()
{
    for (Canvas* root : EnabledRootCanvases())
        root->LayOutRoot();
    RunLogged([] { State().willRender.Invoke(); });
    CanvasUpdateRegistry::PerformUpdate();
    // Built after the rebuilds because matrices, colours and clip rectangles are copied into the
    // draws; a later change would miss this frame. The roots are looked up again, so canvases
    // enabled or disabled by the steps above count as they now stand.
    CanvasDrawList list = CanvasRenderPhase::BuildDrawList();
    RunLogged([&list] { State().backend->DrawCanvases(list); });
}

} // namespace

// Reaching the service is all it takes, since its constructor adds the phase hook.
void CanvasRenderPhase::Ensure() { State(); }

void CanvasRenderPhase::Register(Canvas* canvas)
{
    std::vector<Handle<Canvas>>& canvases = State().canvases;
    // A canvas registered twice keeps its first place and gets no second entry, which would draw
    // it twice.
    if (std::find(canvases.begin(), canvases.end(), Handle<Canvas>(canvas)) == canvases.end())
        canvases.emplace_back(canvas);
}

void CanvasRenderPhase::Unregister(Canvas* canvas)
{
    std::vector<Handle<Canvas>>& canvases = State().canvases;
    // Entries of canvases already gone go with it.
    std::erase_if(canvases, [canvas](const Handle<Canvas>& entry) { return !entry || entry.Get() == canvas; });
}

Callback<void()>& CanvasRenderPhase::willRenderCanvases() { return State().willRender; }
Callback<void(std::vector<CanvasDrawGroup>&)>& CanvasRenderPhase::drawSources() { return State().drawSources; }

CanvasDrawBackend& CanvasRenderPhase::backend() { return *State().backend; }

void CanvasRenderPhase::SetBackend(std::unique_ptr<CanvasDrawBackend> backend)
{
    // A null argument is replaced, so backend() can dereference without a test. The previous
    // backend is destroyed here, and pointers or references to it obtained earlier end with it.
    State().backend = backend ? std::move(backend) : std::make_unique<CanvasDrawRecorder>();
}

CanvasDrawRecorder* CanvasRenderPhase::recorder() { return dynamic_cast<CanvasDrawRecorder*>(State().backend.get()); }

CanvasDrawList CanvasRenderPhase::BuildDrawList()
{
    const std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<Batch> batches;
    for (Canvas* root : EnabledRootCanvases()) {
        // A null camera marks an overlay; its place stays 0 and plays no part in the sort.
        Camera* camera = root->drawingCamera();
        int place = 0;
        if (camera) {
            const auto found = std::find(cameras.begin(), cameras.end(), camera);
            if (found == cameras.end())
                continue; // its camera does not render
            place = static_cast<int>(found - cameras.begin());
        }
        CollectRoot(*root, camera, place, batches);
    }
    std::vector<CanvasDrawGroup> groups;
    // Asked after the canvases are collected, so that the groups' batches stand behind them and
    // the stable sort leaves them there on a tie.
    State().drawSources.Invoke(groups);
    for (CanvasDrawGroup& group : groups) {
        int place = 0;
        if (group.camera) {
            const auto found = std::find(cameras.begin(), cameras.end(), group.camera);
            if (found == cameras.end())
                continue; // its camera does not render
            place = static_cast<int>(found - cameras.begin());
        }
        // The group's camera replaces whatever camera its draws carried, keeping them in step with
        // the batch they sort in.
        for (CanvasDraw& draw : group.draws)
            draw.camera = Handle<Camera>(group.camera);
        batches.push_back({nullptr, group.camera, place, group.sortingLayer, group.sortingOrder, std::move(group.draws)});
    }
    // Camera canvases first, by camera, then layer and order; overlays last. Stable, with a
    // strict comparison: canvases that sort alike keep their hierarchy order.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        const bool aOverlay = a.camera == nullptr, bOverlay = b.camera == nullptr;
        if (aOverlay != bOverlay)
            return bOverlay;
        if (a.cameraPlace != b.cameraPlace)
            return a.cameraPlace < b.cameraPlace;
        // The layer outranks the order: with the same camera, layer 0 with order 9 draws before
        // layer 1 with order 0.
        if (a.layer != b.layer)
            return a.layer < b.layer;
        return a.order < b.order;
    });
    CanvasDrawList list;
    list.frame = Time::frameCount();
    for (Batch& batch : batches)
        for (CanvasDraw& draw : batch.draws)
            list.draws.push_back(std::move(draw));
    return list;
}

} // namespace Engine
