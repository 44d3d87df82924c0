/*
 * Describes the UI types to the reflection system under string names. RectTransform and
 * CanvasGroup are exposed through getter and setter pairs, so a reflected write runs the same code
 * as a direct call. Canvas and EventSystem expose plain data members, which are written without a
 * setter. CanvasRenderer and the input modules register a name with no members.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

// RTTR runs this block during static initialization, so nothing here may rely on engine state set
// up later. The strings are independent of the C++ identifiers: renaming a member leaves its
// reflected name as it was, while editing a string breaks lookups by the old one. Offsets and the
// rectangle are left out because they follow from the five registered layout values and the
// parent.
RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    // Properties, so that authored and copied values go through the layout: each keeps the
    // others, in whatever order they come.
    Class<RectTransform>("Engine.RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    HandleTypes::Register<RectTransform>();

    Reflection::Enum<RenderMode>("Engine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                       {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    Class<Canvas>("Engine.Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    Class<CanvasGroup>("Engine.CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    Class<CanvasRenderer>("Engine.CanvasRenderer");
    HandleTypes::Register<Canvas>();
    HandleTypes::Register<CanvasGroup>();
    HandleTypes::Register<CanvasRenderer>();

    Class<BaseInputModule>("Engine.BaseInputModule");
    Class<PointerInputModule>("Engine.PointerInputModule");
    Class<StandaloneInputModule>("Engine.StandaloneInputModule");
    Class<EventSystem>("Engine.EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}
