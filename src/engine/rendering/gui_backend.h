#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Engine {

class Texture;

// Where the immediate-mode GUI's drawing goes: the recorder when headless, the desktop's
// drawing later. Positions are screen pixels from the top left.
class GuiBackend {
public:
    virtual ~GuiBackend() = default;
    // The texture stretched over the position, its colours multiplied by the tint.
    virtual void DrawTexture(const Rect& position, const Texture& texture, const Color& tint) = 0;
};

} // namespace Engine
