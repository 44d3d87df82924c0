#pragma once

#include "engine/math/vector4.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/image_settings.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/replacement_chain.h"
#include "engine/ui/widgets/widget.h"

#include <string>

namespace Engine::Widgets {

enum class SpriteDrawType { Simple, Sliced, Tiled, Filled, Advanced };

// A widget showing a named picture of an atlas; nothing without one. The picture's padding
// stays empty around it, in proportion to the widget's size; the geometry is the canvas
// image's, over an engine sprite made from the atlas entry. Advanced draws as sliced.
class SpriteWidget : public Widget {
    RTTR_ENABLE(Widget)
public:
    // The atlas as set; a replacement of it draws in its place.
    Atlas* atlas() const { return atlas_.Get(); }
    void SetAtlas(Atlas* atlas);
    // The atlas that draws: the set atlas's final replacement; null without an atlas.
    const Atlas* drawingAtlas() const { return atlas_ ? atlas_->finalAtlas() : nullptr; }
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& name);
    // The atlas entry shown; null without an atlas or with a name it lacks.
    const AtlasSprite* atlasSprite() const;

    SpriteDrawType type() const { return type_; }
    void SetType(SpriteDrawType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // The entry's rectangle, and its part inside the border, in texture coordinates
    // (xMin, yMin, xMax, yMax); the whole texture without an entry.
    Vector4 outerUV() const;
    Vector4 innerUV() const;

    // Simple and filled sprites take the entry's size with its padding times the atlas's
    // pixel size (halves to even); every type gets the scale 1.
    void MakePixelPerfect();

    Texture* mainTexture() const override;
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnFill(VertexHelper& geometry) override;

private:
    // The engine sprite for the current entry, made again when the atlas or name changed.
    const Sprite* EngineSprite() const;
    // Hooks the set atlas and each replacement down its chain: a change of any of them
    // changes what draws.
    void Follow();

    Handle<Atlas> atlas_;
    std::string spriteName_;
    SpriteDrawType type_ = SpriteDrawType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    ReplacementFollower<Atlas> follower_{this, "OnAtlasChanged"};
    mutable Handle<Sprite> sprite_;
    mutable bool spriteStale_ = true;
};

} // namespace Engine::Widgets
