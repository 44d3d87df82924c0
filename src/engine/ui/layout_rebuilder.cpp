/*
 * Lays out a subtree of rect transforms, at once or through the registry's queue. Marking climbs
 * from the changed rect to its layout root and queues one controller found there; the immediate
 * rebuild does not climb but starts at the rect it is given. Inputs and control are two recursions
 * run in turn for axis 0 (horizontal) and then axis 1 (vertical), and both pass over inactive
 * children and components that are disabled or about to be destroyed.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_element_interface.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace Engine {
namespace {

// Being enabled is not enough: a component with its destruction requested no longer takes part in
// layout.
bool Counts(const Component& component) { return component.isActiveAndEnabled() && !component.IsDestroyRequested(); }

bool HasLayoutGroup(const SceneObject& object)
{
    for (const LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (Counts(*group))
            return true;
    return false;
}

LayoutController* FirstController(const SceneObject& object)
{
    for (LayoutController* controller : object.GetComponents<LayoutController>())
        if (Counts(*controller))
            return controller;
    return nullptr;
}

// A child without a rect transform is skipped with everything below it, as the recursions go on
// only from visited children.
template <class F>
void ForEachRectChild(const RectTransform& rect, F&& visit)
{
    for (SceneObject* child : rect.sceneObject()->children())
        if (child->activeInHierarchy())
            if (auto* childRect = dynamic_cast<RectTransform*>(child->transform()))
                visit(*childRect);
}

// Children first, through groups only: what is below an element that is no group does not
// change its inputs.
void CalculateInputs(RectTransform& rect, int axis)
{
    const SceneObject& object = *rect.sceneObject();
    if (HasLayoutGroup(object))
        ForEachRectChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
    for (Component* component : object.components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !Counts(*component))
            continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// Unlike CalculateInputs, this descends whether or not the object has a layout group.
void Control(RectTransform& rect, int axis)
{
    // Chosen before any controller runs, so both passes below go over the same ones.
    std::vector<LayoutController*> controllers;
    for (LayoutController* controller : rect.sceneObject()->GetComponents<LayoutController>())
        if (Counts(*controller))
            controllers.push_back(controller);
    // A group shares out its own rectangle among its children, so whatever sizes that rectangle
    // has to run first.
    for (const bool ownRect : {true, false})
        for (LayoutController* controller : controllers)
            if (controller->controlsOwnRect() == ownRect) {
                if (axis == 0)
                    controller->SetLayoutHorizontal();
                else
                    controller->SetLayoutVertical();
            }
    ForEachRectChild(rect, [axis](RectTransform& child) { Control(child, axis); });
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect)
{
    if (!IsAlive(rect) || !rect->sceneObject())
        return;
    RectTransform* root = rect;
    // For a label in a row group inside a column group, the climb ends at the column; a parent
    // without a group stops it, even if groups lie further up.
    while (SceneObject* parent = root->sceneObject()->parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(parent->transform());
        if (!parentRect || !HasLayoutGroup(*parent))
            break;
        root = parentRect;
    }
    LayoutController* controller = FirstController(*root->sceneObject());
    if (!controller)
        return;
    CanvasRenderPhase::Ensure();
    CanvasUpdateRegistry::RegisterForLayoutRebuild(controller);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (!IsAlive(rect) || !rect->sceneObject())
        return;
    CalculateInputs(*rect, 0);
    Control(*rect, 0);
    // Vertical inputs wait for the horizontal sizes, so that a height depending on the width, as
    // with wrapped text, is computed from the new width.
    CalculateInputs(*rect, 1);
    Control(*rect, 1);
}

} // namespace Engine
