#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/texture.h"

namespace Engine {

// What one UI element hands its canvas to draw: a mesh in the object's own space, with a
// texture, a material, a colour and optionally a clip rectangle in the root canvas's space.
// It draws under the nearest enabled canvas, with the alpha of the canvas groups above it.
// Graphics fill it; it is always on (it cannot be disabled), and without a mesh it draws
// nothing.
class CanvasRenderer : public Component {
    RTTR_ENABLE(Component)
public:
    bool CanBeDisabled() const override { return false; }

    Mesh* GetMesh() const { return mesh_.Get(); }
    void SetMesh(Mesh* mesh) { mesh_ = Handle<Mesh>(mesh); }
    Texture* GetTexture() const { return texture_.Get(); }
    void SetTexture(Texture* texture) { texture_ = Handle<Texture>(texture); }
    Material* GetMaterial() const { return material_.Get(); }
    void SetMaterial(Material* material) { material_ = Handle<Material>(material); }
    // Drops the mesh, the texture and the material.
    void Clear();

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The canvas groups' alpha over this renderer (CanvasGroup::InheritedAlpha).
    float GetInheritedAlpha() const;

    bool hasRectClipping() const { return clipping_; }
    const Rect& clipRect() const { return clipRect_; }
    void EnableRectClipping(const Rect& rect);
    void DisableRectClipping() { clipping_ = false; }

private:
    Handle<Mesh> mesh_;
    Handle<Texture> texture_;
    Handle<Material> material_;
    Color color_ = Color::white;
    bool clipping_ = false;
    Rect clipRect_;
};

} // namespace Engine
