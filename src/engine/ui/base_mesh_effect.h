#pragma once

#include "engine/core/component.h"

namespace Engine {

class Graphic;
class VertexHelper;

// A component that reworks the mesh of the canvas graphic on its object each time the
// graphic builds it. The graphic runs the effects of its object in component order, each
// on what the one before left; an effect that is not active and enabled leaves the mesh
// as it is. Enabling or disabling an effect has its graphic built again.
class BaseMeshEffect : public Component {
    RTTR_ENABLE(Component)
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

    // The graphic on the same object, or null.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool IsActive() const { return isActiveAndEnabled(); }
};

} // namespace Engine
