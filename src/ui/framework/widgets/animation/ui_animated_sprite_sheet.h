#pragma once

#include "engine/core/routine.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "ui/framework/widgets/animation/ui_abstract_animated_sprite.h"

#include <functional>

namespace Qor::Legacy::WidgetExtensions::UI {

// An animated sprite whose frames are the cells of a grid inside one atlas sprite, left to
// right and then top to bottom; the widget takes the cell's size. Sheet sizes below 1 read
// as 1.
class UIAnimatedSpriteSheet : public UIAbstractAnimatedSprite {
    RTTR_ENABLE(UIAbstractAnimatedSprite)
public:
    int sheetWidth = 1;  // columns
    int sheetHeight = 1; // rows

    // The cell shown, in texture coordinates (x, y from the texture's lower left, width,
    // height); the whole atlas sprite when the sheet is not animating.
    const Engine::Rect& OuterUV() const { return outerUV; }
    void SetOuterUV(const Engine::Rect& uv);
    // The offset of the current cell, as fractions of the sprite.
    const Engine::Vector2& Frame() const { return frame; }

    int NumTotalFrames() const override { return Columns() * Rows(); }
    void UpdateSprite() override;
    // Shows the frame, clamped to 0..NumTotalFrames: the count itself is let through, which
    // shows the cell one row below the last row, as the sheet has always done.
    void SetFrame(int value);
    // Plays the frames once, then restores the wrap mode and calls back; a step-wise body
    // for a Coroutine job. It ends without calling back when the sprite goes first.
    Engine::Routine PlayOnce(std::function<void()> onComplete);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnFill(Engine::VertexHelper& geometry) override;

private:
    int Columns() const { return sheetWidth < 1 ? 1 : sheetWidth; }
    int Rows() const { return sheetHeight < 1 ? 1 : sheetHeight; }
    void UpdateUVs();
    // An atlas pixel rectangle (y down from the top) in texture coordinates.
    Engine::Rect ToTextureCoordinates(const Engine::Rect& pixels) const;
    static Engine::Routine PlayOnceRoutine(Engine::Handle<UIAnimatedSpriteSheet> self, std::function<void()> onComplete);

    Engine::Vector2 frame{0.0f, 0.0f};
    Engine::Rect originalUV; // the atlas sprite's pixel rectangle, taken on wake
    Engine::Vector2 frameSize{1.0f, 1.0f};
    Engine::Rect outerUV{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Qor::Legacy::WidgetExtensions::UI
