#pragma once

#include "engine/core/component.h"

namespace Engine {

class VertexHelper;

// A component that reworks the mesh of the canvas graphic on its object each time the
// graphic builds it. The graphic runs the effects of its object in component order, each
// on what the one before left; an effect that is not active and enabled leaves the mesh
// as it is.
class BaseMeshEffect : public Component {
    RTTR_ENABLE(Component)
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    bool IsActive() const { return isActiveAndEnabled(); }
};

} // namespace Engine
