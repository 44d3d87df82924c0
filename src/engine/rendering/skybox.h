#pragma once

#include "engine/core/component.h"
#include "engine/rendering/material.h"

namespace Engine {

// The sky a camera on the same object clears to when its clear flags say Skybox, in place
// of the render settings' sky box.
class Skybox : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<Material> material;
};

} // namespace Engine
