/*
 * Picks between a window and a headless run from the caller's flags, and reads the environment for
 * a display.
 */
#include "engine/platform/desktop/backend_choice.h"

#include <cstdlib>

namespace Engine::Desktop {
namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    return value && *value;
}

} // namespace

Backend ChooseBackend(bool headlessAsked, bool displayPresent)
{
    return !headlessAsked && displayPresent ? Backend::Window : Backend::Headless;
}

bool DisplayPresent() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

} // namespace Engine::Desktop
