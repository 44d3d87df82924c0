/*
 * Turns the end of a drag into a tween of the scroll rect's normalized position. OnEndDrag gathers
 * the children and picks the closest, then Snap computes the target and starts the tween; Snap can
 * also be called directly with another child. Both rely on the scroll rect that Awake looked up.
 */
#include "ui/framework/canvas/scroll_snap.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_properties.h"
#include "foundation/extensions/rect_transform_extension.h"
#include "foundation/extensions/scroll_rect_extension.h"
#include "foundation/pools/cached_list.h"

#include <algorithm>

namespace Qor::UI::Canvas {

using Engine::RectTransform;

void ScrollSnap::Awake()
{
    CachedComponent::Awake();
    cachedScrollRect = Engine::Handle<Engine::ScrollRect>(sceneObject()->GetComponent<Engine::ScrollRect>());
}

void ScrollSnap::OnDestroy()
{
    // A running tween would otherwise go on moving the scroll rect after this component is gone.
    if (tween_)
        tween_->Kill();
    tween_.reset();
}

void ScrollSnap::OnEndDrag(Engine::PointerEventData&)
{
    const Engine::ScrollRect* scroll = cachedScrollRect.Get();
    if (!scroll) {
        Engine::Log::Warning("ScrollSnap: no scroll rect on '" + sceneObject()->name() + "'; nothing to snap", this);
        return;
    }
    auto children = CachedList<RectTransform*>::Get();
    if (const RectTransform* content = scroll->content.Get())
        Extensions::RectTransformExtension::GetActivateChilds(content, *children);
    Snap(*children, Extensions::ScrollRectExtension::GetClosestTransform(scroll, *children));
}

std::shared_ptr<Engine::Tween> ScrollSnap::Snap(const std::vector<RectTransform*>& children, RectTransform* child)
{
    Engine::ScrollRect* scroll = cachedScrollRect.Get();
    if (!scroll) {
        Engine::Log::Warning("ScrollSnap: no scroll rect on '" + sceneObject()->name() + "'; nothing to snap", this);
        return nullptr;
    }
    const auto found = std::find(children.begin(), children.end(), child);
    // An empty list passes this check and scrolls to 0.
    if (!children.empty() && found == children.end()) {
        Engine::Log::Warning("ScrollSnap: the child to snap to is not among the children of '" + sceneObject()->name() + "'",
                     this);
        return nullptr;
    }
    const std::size_t count = children.size();
    // The third of five children gives 2 / 4 = 0.5. Fewer than two would divide by zero or less,
    // hence the fixed 0.
    const float share = count >= 2 ? static_cast<float>(found - children.begin()) / static_cast<float>(count - 1) : 0.0f;

    // Killing comes before creating, or the new tween would be stopped too.
    if (Engine::TweenEngine* engine = Engine::TweenEngine::Current())
        engine->KillAll(scroll);
    tween_ = Engine::Tween::Create(scroll, snapTime);
    if (scroll->horizontal)
        tween_->Add(Engine::TweenProperties::Named<float>("horizontalNormalizedPosition", share));
    else
        tween_->Add(Engine::TweenProperties::Named<float>(
            "verticalNormalizedPosition", count >= 2 ? 1.0f - share : 0.0f));
    // The callback fires after this call has returned, so it holds handles and looks the component
    // up again.
    const Engine::Handle<RectTransform> snapped(child);
    const Engine::Handle<ScrollSnap> self(this);
    tween_->OnComplete([self, snapped] {
        if (ScrollSnap* snap = self.Get())
            snap->OnSnapped.Invoke(snapped.Get());
    });
    return tween_;
}

} // namespace Qor::UI::Canvas
