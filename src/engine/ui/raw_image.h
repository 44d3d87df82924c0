#pragma once

#include "engine/math/rect.h"
#include "engine/ui/maskable_graphic.h"

namespace Engine {

// A graphic showing a texture, or the part of it the uv rectangle names, over its rectangle.
class RawImage : public MaskableGraphic {
    RTTR_ENABLE(MaskableGraphic)
    RTTR_REGISTRATION_FRIEND
public:
    Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);

    // Its texture, else the material's.
    Texture* mainTexture() const override;

    // Sizes the rectangle to the texture's pixels under the uv rectangle, its anchors drawn
    // together at the minimum; nothing without a texture.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Handle<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
