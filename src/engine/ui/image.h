#pragma once

#include "engine/rendering/sprite.h"
#include "engine/ui/image_settings.h"
#include "engine/ui/maskable_graphic.h"

namespace Engine {

// A graphic showing a sprite over its rectangle: stretched, sliced, tiled or filled, as
// its settings say (the geometry is in image_geometry.h, image_tiling.h and image_fill.h).
// Without a sprite it is a plain rectangle of its colour.
class Image : public MaskableGraphic {
    RTTR_ENABLE(MaskableGraphic)
    RTTR_REGISTRATION_FRIEND
public:
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);

    ImageType type() const { return settings_.type; }
    void SetType(ImageType type);
    bool preserveAspect() const { return settings_.preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool fillCenter() const { return settings_.fillCenter; }
    void SetFillCenter(bool fill);
    FillMethod fillMethod() const { return settings_.fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return settings_.fillAmount; }
    // Limited to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return settings_.fillClockwise; }
    void SetFillClockwise(bool clockwise);
    int fillOrigin() const { return settings_.fillOrigin; }
    void SetFillOrigin(int origin);
    const ImageSettings& settings() const { return settings_; }

    // The sprite's texture, else the material's.
    Texture* mainTexture() const override;

    // Sizes the rectangle to show the sprite at its pixels per unit, its anchors drawn
    // together at the minimum; nothing without a sprite.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    template <class T>
    void Set(T& slot, T value);

    Handle<Sprite> sprite_;
    ImageSettings settings_;
};

} // namespace Engine
