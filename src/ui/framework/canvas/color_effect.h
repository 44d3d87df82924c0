#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"
#include "ui/framework/canvas/color_mode.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

// Shades every vertex colour of the graphic with a colour by a blend mode. Unless it
// ignores its parent, its colour is that of the nearest effect above it shaded with its
// own, so that a chain of effects combines from the top down.
class ColorEffect : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    bool ignoreParent = true;
    Engine::Color32 color{255, 255, 255, 255};
    ColorMode mode = ColorMode::Multiply;

    // The effective colour: the own one, or, under an enabled parent effect, the parent's
    // colour shaded with the own one by the parent's mode.
    Engine::Color32 Color() const;
    // The nearest effect on the parent object or above it, looked up again after SetDirty
    // or a change of parent; null at the root.
    ColorEffect* ParentEffect() const;
    void SetDirty() { parentDirty_ = true; }

    // The blend of a (the mesh colour) and b (the effect colour) by the mode; Overwrite
    // gives this effect's own colour.
    Engine::Color32 ShadeColor(const Engine::Color32& a, const Engine::Color32& b, ColorMode blend) const;
    void ApplyColor(Engine::UIVertex& vertex, const Engine::Color32& effective) const;

    void ModifyMesh(Engine::VertexHelper& mesh) override;
    void OnTransformParentChanged() override { SetDirty(); }

private:
    mutable Engine::Handle<ColorEffect> parentEffect_;
    mutable bool parentDirty_ = true;
};

} // namespace Qor::UI::Canvas
