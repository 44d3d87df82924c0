#pragma once

#include "foundation/singletons/component_singleton.h"
#include "ui/framework/window/modal_dialog.h"

namespace Qor::UI::Window {

// The base of every modal dialog class T: one instance, reached through T::Instance(),
// over the dialog behaviour the menu manager lists (ModalDialog).
template <class T>
class AbstractModalDialog : public ComponentSingleton<T, ModalDialog> {};

} // namespace Qor::UI::Window
