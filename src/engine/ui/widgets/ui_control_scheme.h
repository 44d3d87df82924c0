#pragma once

namespace Engine::Widgets {

// What the player steers the widgets with, as the UI cameras last saw it.
enum class ControlScheme {
    Mouse,
    Touch,
    Controller,
};

} // namespace Engine::Widgets
