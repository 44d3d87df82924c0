/*
 * Passes wheel movement on to an enclosing scroll view. The view is looked up at start and, where
 * needed, again on later enables; each scroll then checks that the view has content to move.
 */
#include "ui/framework/widgets/ui/ui_scroll_scroll_view.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIScrollScrollView::Start()
{
    started_ = true;
    FindScrollView();
}

void UIScrollScrollView::OnEnable()
{
    CachedComponent::OnEnable();
    // An enable before Start does not search, since Start does so itself. Later ones search again
    // if the view was found automatically, as the parents may have changed, or if it is gone.
    if (started_ && (autoFind_ || !internalScrollView_))
        FindScrollView();
}

void UIScrollScrollView::FindScrollView()
{
    Engine::Widgets::ScrollView* found = cachedSceneObject()->GetComponentInParent<Engine::Widgets::ScrollView>();
    // An authored view that differs from the one in the parents is kept, and automatic finding
    // stays off.
    if (!scrollView || (autoFind_ && found != scrollView.Get())) {
        scrollView = found;
        autoFind_ = true;
    } else if (scrollView.Get() == found) {
        // An authored view that is also the enclosing one counts as found, so later enables follow
        // a change of parent.
        autoFind_ = true;
    }
    internalScrollView_ = scrollView;
}

void UIScrollScrollView::OnScroll(float delta)
{
    Engine::Widgets::ScrollView* view = scrollView.Get();
    if (view && enabled() && cachedSceneObject()->activeInHierarchy() && ShouldMove(*view))
        view->Scroll(delta);
}

bool UIScrollScrollView::ShouldMove(const Engine::Widgets::ScrollView& view)
{
    if (!view.disableDragIfFits)
        return true;
    const Engine::Widgets::Panel* panel = view.panel();
    if (!panel)
        return false;
    // The region holds its centre in x and y and its size in z and w: with centre 0 and width 400,
    // content reaching x = 250 overflows the half width of 200, while content ending at 180 does
    // not.
    const Engine::Vector4 clip = panel->finalClipRegion();
    const Engine::Bounds bounds = view.bounds();
    const float hx = clip.z == 0.0f ? static_cast<float>(Engine::Screen::width()) : clip.z * 0.5f;
    const float hy = clip.w == 0.0f ? static_cast<float>(Engine::Screen::height()) : clip.w * 0.5f;
    const Engine::Vector3 min = bounds.min();
    const Engine::Vector3 max = bounds.max();
    // Horizontal overflow settles the answer; the vertical axis is looked at only without it.
    if (view.canMoveHorizontally() && (min.x < clip.x - hx || max.x > clip.x + hx))
        return view.shouldMoveHorizontally();
    if (view.canMoveVertically() && (min.y < clip.y - hy || max.y > clip.y + hy))
        return view.shouldMoveVertically();
    return false;
}

} // namespace Qor::Legacy::WidgetExtensions::UI
