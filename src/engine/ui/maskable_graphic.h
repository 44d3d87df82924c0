#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

// A graphic that the masks above it act on: a rect mask clips what its renderer draws to
// the mask's rectangle, and the material it draws with can be reworked for a mask.
class MaskableGraphic : public Graphic {
    RTTR_ENABLE(Graphic)
    RTTR_REGISTRATION_FRIEND
public:
    // Off: drawn whole, whatever masks lie above it.
    bool maskable() const { return maskable_; }
    void SetMaskable(bool maskable);

    // The material to draw with in place of `base`; as it is unless a subclass reworks it.
    virtual Material* GetModifiedMaterial(Material* base) const { return base; }
    Material* materialForRendering() const override { return GetModifiedMaterial(material()); }

    // Gives the renderer the clip rectangle of the rect masks above it (RectMask::ClipRectFor),
    // or none when there is none or it is not maskable.
    void UpdateClipping();

    void OnEnable() override;
    void OnTransformParentChanged() override;

private:
    bool maskable_ = true;
};

} // namespace Engine
