#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/rendering/gui_backend.h"

#include <memory>

namespace Engine {

class GuiRecorder;
class Texture;

// The immediate-mode GUI that code calls from inside the GUI pass of a frame: what it
// draws goes to the runtime's GUI backend, the recorder unless another one is set.
// Positions are screen pixels from the top left.
class Gui {
public:
    // Tints everything the GUI draws; it stays until set again. White at first.
    static Color color();
    static void SetColor(const Color& color);

    // The texture stretched over the position and tinted by the GUI colour. A missing
    // texture draws nothing, with a warning.
    static void DrawTexture(const Rect& position, const Texture* texture);
    // The whole screen.
    static Rect ScreenRect();

    static GuiBackend& backend();
    // Null returns to a new recorder.
    static void SetBackend(std::unique_ptr<GuiBackend> backend);
    // The backend when it is the recorder, else null.
    static GuiRecorder* recorder();
};

} // namespace Engine
