#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/rendering/material.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Draws its object with its materials, one per sub-mesh. Headless: it keeps what decides
// the drawing. The shared materials are assets other renderers may use too; the
// renderer's own instances are copies of them that only it uses, made on first use.
// Instances are assets like any other and outlive the renderer (a copy of its object
// refers to them), until they are destroyed.
class Renderer : public Component {
    RTTR_ENABLE(Component)
public:
    std::string sortingLayerName = "Default"; // by name from the project's sorting layers
    int sortingOrder = 0; // higher draws later, over lower ones in the same sorting layer
    std::vector<Handle<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    // Lit by the light probes around probeAnchor (the renderer's own bounds when unset).
    bool useLightProbes = true;
    Handle<Transform> probeAnchor;

    // The place of the sorting layer in drawing order; an unknown name draws in "Default".
    int sortingLayerValue() const;

    // World-space box of the shared mesh of the object's mesh filter; without one, an
    // empty box at the object's position.
    Bounds bounds() const;

    // Whether a camera saw it (CameraRenderPass) in the render phase running or last run.
    bool isVisible() const;
    // The enabled renderers on active objects, in the order they were enabled.
    static std::vector<Renderer*> allEnabled();

    void OnEnable() override;
    void OnDisable() override;

    // The first shared material, or null.
    Material* sharedMaterial() const;
    // Puts the material in the first place (the list gets one when it is empty).
    void SetSharedMaterial(Material* material);

    // The renderer's own instance of its first material, made from the shared one on
    // first use (the shared one stays as it is) and the same afterwards; null without a
    // first material.
    Material* material();
    // A copy of the renderer's list of materials, each its own instance (made as for
    // material()). Changing a material of the copy changes it for the renderer; putting
    // another material into the copy changes nothing until the copy is assigned back.
    std::vector<Material*> materials();
    // The renderer takes the list as it is. Its own instances in it stay its own; other
    // materials are shared ones, copied when material() or materials() is next read.
    void SetMaterials(const std::vector<Material*>& materials);

private:
    friend class CameraRenderPass;
    bool IsOwn(const Material* material) const;
    Material* OwnInstance(std::size_t index);

    std::vector<Handle<Material>> ownInstances_;
    std::uint64_t seenInPhase_ = 0; // the render phase serial it was last seen in
};

class MeshRenderer : public Renderer {
    RTTR_ENABLE(Renderer)
};

} // namespace Engine
