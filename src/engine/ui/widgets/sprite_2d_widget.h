#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/image_settings.h"
#include "engine/ui/widgets/widget.h"

namespace Engine::Widgets {

// A widget showing an engine sprite over its rectangle: simple, sliced, tiled or filled as the
// canvas image does, one sprite pixel to one UI unit.
class Sprite2DWidget : public Widget {
    RTTR_ENABLE(Widget)
public:
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    // The sprite's rectangle and border (left, bottom, right, top) in texture pixels; zero
    // without a sprite.
    Rect spriteRect() const;
    Vector4 border() const;

    // The draw type and fill; the reference pixels per unit is taken from the sprite.
    const ImageSettings& settings() const { return settings_; }
    void SetSettings(const ImageSettings& settings);

    Texture* mainTexture() const override;

protected:
    void OnFill(VertexHelper& geometry) override;

private:
    Handle<Sprite> sprite_;
    ImageSettings settings_;
};

} // namespace Engine::Widgets
