#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"

namespace Engine {

// Draws its object. Headless: it keeps the settings that decide the drawing order.
class Renderer : public Component {
    RTTR_ENABLE(Component)
public:
    int sortingOrder = 0; // higher draws later, over lower ones in the same sorting layer

    // World-space box of the shared mesh of the object's mesh filter; without one, an
    // empty box at the object's position.
    Bounds bounds() const;
};

class MeshRenderer : public Renderer {
    RTTR_ENABLE(Renderer)
};

} // namespace Engine
