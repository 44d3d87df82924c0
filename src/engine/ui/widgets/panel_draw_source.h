#pragma once

namespace Engine::Widgets {

class Panel;

// Puts the enabled panels' draws into the frame's draw list beside the canvases. A panel
// draws with the first camera whose culling mask holds its object's layer, else as an
// overlay; panels that sort alike draw by depth, then in enabling order.
class PanelDrawSource {
public:
    static void Register(Panel* panel);
    static void Unregister(Panel* panel);
};

} // namespace Engine::Widgets
