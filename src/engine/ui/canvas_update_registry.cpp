/*
 * Collects components that need layout or graphic work and runs them in PerformUpdate: layout,
 * then clipping, then graphics. The queues live in one runtime service and hold handles, so a
 * component that dies while waiting is dropped or skipped. Each run empties the two rebuild
 * queues, whereas clippers stay listed until they are unregistered or gone. The interface is
 * checked when a component is registered, and the passes rely on that when they cast without a
 * test.
 */
#include "engine/ui/canvas_update_registry.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_clipper.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct Queues {
    std::vector<Handle<Component>> layout;
    std::vector<Handle<Component>> graphic;
    std::vector<Handle<Component>> clippers;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
};

Queues& State() { return Runtime::Current().Service<Queues>(); }

bool Queue(std::vector<Handle<Component>>& queue, Component* element, const char* what)
{
    if (!Engine::IsAlive(element))
        return false;
    if (!dynamic_cast<CanvasElement*>(element)) {
        Log::Error(std::string("CanvasUpdateRegistry: '") + element->name() + "' is no canvas element; its " + what +
                       " rebuild was not queued",
                   element);
        return false;
    }
    // A repeated request succeeds but keeps the element's first place in the queue.
    for (const Handle<Component>& queued : queue)
        if (queued.Get() == element)
            return true;
    queue.emplace_back(element);
    return true;
}

// Counts the ancestors: a root object has depth 0, its child 1, its grandchild 2.
int Depth(const Component* element)
{
    int depth = 0;
    for (const SceneObject* o = element->sceneObject(); o && o->parent(); o = o->parent())
        ++depth;
    return depth;
}

// Runs the stages over the elements still alive, each element through each stage in turn,
// then the completion of every one.
template <class Complete>
void RunPass(const std::vector<Handle<Component>>& elements, std::initializer_list<CanvasUpdate> stages,
             Complete complete)
{
    // The stages form the outer loop: with elements A and B, both finish Prelayout before A starts
    // Layout. Handles are read again at each step, because an earlier Rebuild may have destroyed
    // an element.
    for (const CanvasUpdate stage : stages)
        for (const Handle<Component>& handle : elements)
            if (Component* element = handle.Get(); element && !element->IsDestroyRequested())
                RunLogged([&] { dynamic_cast<CanvasElement*>(element)->Rebuild(stage); }, element);
    for (const Handle<Component>& handle : elements)
        if (Component* element = handle.Get(); element && !element->IsDestroyRequested())
            RunLogged([&] { complete(*dynamic_cast<CanvasElement*>(element)); }, element);
}

} // namespace

bool CanvasUpdateRegistry::RegisterForLayoutRebuild(Component* element)
{
    return Queue(State().layout, element, "layout");
}

bool CanvasUpdateRegistry::RegisterForGraphicRebuild(Component* element)
{
    return Queue(State().graphic, element, "graphic");
}

void CanvasUpdateRegistry::Unregister(Component* element)
{
    // Reaches only what is still queued; a pass under way works on its own list.
    Queues& state = State();
    for (auto* queue : {&state.layout, &state.graphic})
        std::erase_if(*queue, [element](const Handle<Component>& queued) { return !queued || queued.Get() == element; });
}

bool CanvasUpdateRegistry::RegisterClipper(Component* clipper)
{
    if (!Engine::IsAlive(clipper))
        return false;
    if (!dynamic_cast<CanvasClipper*>(clipper)) {
        Log::Error(std::string("CanvasUpdateRegistry: '") + clipper->name() + "' is no clipper; it was not listed",
                   clipper);
        return false;
    }
    std::vector<Handle<Component>>& clippers = State().clippers;
    for (const Handle<Component>& listed : clippers)
        if (listed.Get() == clipper)
            return true;
    clippers.emplace_back(clipper);
    return true;
}

void CanvasUpdateRegistry::UnregisterClipper(Component* clipper)
{
    std::erase_if(State().clippers,
                  [clipper](const Handle<Component>& listed) { return !listed || listed.Get() == clipper; });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return State().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return State().rebuildingGraphics; }

void CanvasUpdateRegistry::PerformUpdate()
{
    Queues& state = State();
    // Taking the queue out leaves an empty one behind, so requests made during the pass do not
    // disturb the loop and wait for the next run.
    std::vector<Handle<Component>> layout = std::exchange(state.layout, {});
    // Dead entries must go before the sort, as Depth dereferences the element.
    std::erase_if(layout, [](const Handle<Component>& element) { return !element; });
    // Parents come before their descendants, and elements of equal depth keep the order in which
    // they asked.
    std::stable_sort(layout.begin(), layout.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
        return Depth(a.Get()) < Depth(b.Get());
    });
    state.rebuildingLayout = true;
    RunPass(layout, {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout},
            [](CanvasElement& element) { element.LayoutComplete(); });
    state.rebuildingLayout = false;

    // Pruned here since the list, unlike the queues, carries over from frame to frame.
    std::erase_if(state.clippers, [](const Handle<Component>& clipper) { return !clipper; });
    const std::vector<Handle<Component>> clippers = state.clippers; // a clipper may unlist itself
    for (const Handle<Component>& handle : clippers)
        if (Component* clipper = handle.Get(); clipper && !clipper->IsDestroyRequested())
            RunLogged([&] { dynamic_cast<CanvasClipper*>(clipper)->PerformClipping(); }, clipper);

    // Taken only now, so that graphics queued by the layout pass or by a clipper are rebuilt in
    // this frame. They run in the order queued, with no sort by depth.
    std::vector<Handle<Component>> graphic = std::exchange(state.graphic, {});
    state.rebuildingGraphics = true;
    RunPass(graphic, {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender},
            [](CanvasElement& element) { element.GraphicUpdateComplete(); });
    state.rebuildingGraphics = false;
}

} // namespace Engine
