#pragma once

#include "engine/math/rect.h"
#include "engine/ui/widgets/widget.h"

namespace Engine::Widgets {

// A widget showing a texture (or a part of it) stretched over its rectangle.
class TextureWidget : public Widget {
    RTTR_ENABLE(Widget)
public:
    Texture* mainTexture() const override { return texture_.Get(); }
    void SetMainTexture(Texture* texture);
    Material* material() const override { return material_.Get(); }
    void SetMaterial(Material* material);
    // The part of the texture shown, in texture coordinates.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);

protected:
    void OnFill(VertexHelper& geometry) override;

private:
    Handle<Texture> texture_;
    Handle<Material> material_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::Widgets
