/*
 * Keeps the enabled panels in one list per runtime and, when the canvas render phase collects its
 * draw sources, adds a group for each panel that has something to draw. Constructing the list
 * subscribes it; panels then only add and remove themselves.
 */
#include "engine/ui/widgets/panel_draw_source.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/widgets/panel.h"

#include <algorithm>
#include <vector>

namespace Engine::Widgets {

namespace {

// The subscription captures this, so the list has to stay at one address while subscribed.
struct PanelList {
    PanelList()
        : token(CanvasRenderPhase::drawSources().Subscribe(
              [this](std::vector<CanvasDrawGroup>& groups) { AddGroups(groups); }))
    {
    }

    void AddGroups(std::vector<CanvasDrawGroup>& groups) const
    {
        std::vector<Panel*> drawn;
        for (const Handle<Panel>& handle : panels)
            if (Panel* panel = handle.Get(); panel && panel->isActiveAndEnabled() && !panel->IsDestroyRequested())
                drawn.push_back(panel);
        // Panels of equal depth stay in the order they were enabled.
        std::stable_sort(drawn.begin(), drawn.end(), [](const Panel* a, const Panel* b) { return a->depth < b->depth; });
        const std::vector<Camera*> cameras = Camera::allCameras();
        for (const Panel* panel : drawn) {
            // The mask keeps the shift within 0 to 31; layer 5 gives the bit 32. The first camera
            // whose culling mask has the bit takes the panel, and the group's camera is null if
            // none does.
            const int layerBit = 1 << (panel->sceneObject()->layer() & 31);
            const auto camera = std::find_if(cameras.begin(), cameras.end(),
                                             [layerBit](const Camera* c) { return (c->cullingMask & layerBit) != 0; });
            std::vector<CanvasDraw> draws = panel->BuildDrawCalls();
            if (draws.empty())
                continue;
            // The draws of a panel share one sorting layer, so the first speaks for the group. It
            // is read before the draws are moved away.
            const int layer = draws.front().sortingLayer;
            groups.push_back({camera == cameras.end() ? nullptr : *camera, layer, panel->sortingOrder, std::move(draws)});
        }
    }

    std::vector<Handle<Panel>> panels; // in enabling order
    // Declared last, so it is destroyed before the panels its handler reads.
    ScopedCallbackToken token;
};

PanelList& List() { return Runtime::Current().Service<PanelList>(); }

} // namespace

void PanelDrawSource::Register(Panel* panel)
{
    PanelList& list = List();
    // A second entry would draw the panel twice.
    if (std::find(list.panels.begin(), list.panels.end(), Handle<Panel>(panel)) == list.panels.end())
        list.panels.emplace_back(panel);
}

void PanelDrawSource::Unregister(Panel* panel)
{
    auto& panels = List().panels;
    // Handles whose panel is gone are dropped along the way.
    panels.erase(std::remove_if(panels.begin(), panels.end(),
                                [panel](const Handle<Panel>& handle) { return !handle || handle.Get() == panel; }),
                 panels.end());
}

} // namespace Engine::Widgets
