#pragma once

namespace Engine::Desktop {

enum class Backend { Headless, Window };

// The backend the executable runs: a window when a display is there to show it and no one
// asked for a headless run; headless otherwise.
Backend ChooseBackend(bool headlessAsked, bool displayPresent);

// True when an X11 or Wayland display is named in the environment.
bool DisplayPresent();

} // namespace Engine::Desktop
