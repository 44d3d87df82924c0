#pragma once

#include "ui/framework/window/iwindow.h"

#include <functional>

namespace Qor::UI::Window {

// A modal dialog: shown over the menus, hidden until a caller shows it.
class IModalDialog : public IWindow {
    RTTR_ENABLE(IWindow)
public:
    // Hidden or on its way out.
    virtual bool IsHiding() const = 0;
    // Its scene object is active in the hierarchy.
    virtual bool IsActive() const = 0;
    // The back key may close it.
    virtual bool UseBackButton() const = 0;
    // Parks the current menu while shown.
    virtual bool HideCurrentMenu() const = 0;
    virtual void SetHideCurrentMenu(bool value) = 0;
    // Starts a hide; false (with a warning) when already hidden or hiding.
    virtual bool Hide(std::function<void()> onComplete) = 0;
    // Completes a hide at once.
    virtual void HideImmediately() = 0;
};

} // namespace Qor::UI::Window
