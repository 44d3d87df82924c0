#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"

namespace Engine::Widgets {
class ScrollView;
}

namespace Qor::Legacy::WidgetExtensions::UI {

// Forwards the scroll wheel over its widget to the scroll view that encloses it, when that
// view has something to move.
class UIScrollScrollView : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Authored, or found in the parents.
    Engine::Handle<Engine::Widgets::ScrollView> scrollView;

    void FindScrollView();
    void OnScroll(float delta);
    // Whether the wheel should move the view: always when it keeps dragging while its
    // content fits; else only when the content reaches outside the clip region along an
    // axis it can move on, and the view itself would move on that axis.
    static bool ShouldMove(const Engine::Widgets::ScrollView& view);

    void Start() override;
    void OnEnable() override;

    Engine::Widgets::ScrollView* internalScrollView() const { return internalScrollView_.Get(); }
    bool autoFind() const { return autoFind_; }

private:
    Engine::Handle<Engine::Widgets::ScrollView> internalScrollView_;
    bool autoFind_ = false;
    bool started_ = false;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
