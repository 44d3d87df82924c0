#pragma once

#include "ui/framework/window/abstract_modal_dialog.h"

#include <functional>

namespace Mewsly::UI {

// The full-screen cover behind which scenes, cameras and mini games change: a caller
// shows it, makes the change once it covers the screen, and hides it again. Nothing the
// player does closes it.
class UIShutterMask : public Qor::UI::Window::AbstractModalDialog<UIShutterMask> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    // Covers the screen; onCompleted runs once it is covered, onHide once it has gone
    // again. hideMenu parks the current menu while the mask is up. When the mask is
    // already up, onCompleted runs at once and onHide is dropped.
    void Show(std::function<void()> onHide, std::function<void()> onCompleted, bool hideMenu);

    // The mask draws nothing of its own.
    void UpdateData() override {}
};

} // namespace Mewsly::UI
