/*
 * Shows one cell of a grid by moving the texture coordinates of a single quad. UpdateSprite turns
 * the frame index into a fractional offset, UpdateUVs scales it by the sprite's pixel rectangle
 * and resizes the widget, and OnFill draws the resulting outerUV. The pixel rectangle and the cell
 * size are taken once, on wake.
 */
#include "ui/framework/widgets/animation/ui_animated_sprite_sheet.h"

#include "engine/ui/vertex_helper.h"

#include <algorithm>

namespace Qor::Legacy::WidgetExtensions::UI {

void UIAnimatedSpriteSheet::Awake()
{
    if (const Engine::Widgets::AtlasSprite* entry = atlasSprite())
        originalUV = {static_cast<float>(entry->x), static_cast<float>(entry->y), static_cast<float>(entry->width),
                      static_cast<float>(entry->height)};
    frame = {0.0f, 0.0f};
    frameSize = {1.0f / static_cast<float>(Columns()), 1.0f / static_cast<float>(Rows())};
    // Runs last because the base shows the first frame at once, which needs the rectangle and the
    // cell size set above.
    UIAbstractAnimatedSprite::Awake();
}

void UIAnimatedSpriteSheet::OnEnable()
{
    UIAbstractAnimatedSprite::OnEnable();
    UpdateSprite();
}

void UIAnimatedSpriteSheet::OnDisable()
{
    UIAbstractAnimatedSprite::OnDisable();
    outerUV = ToTextureCoordinates(originalUV);
    MarkAsChanged();
}

void UIAnimatedSpriteSheet::SetOuterUV(const Engine::Rect& uv)
{
    outerUV = uv;
    MarkAsChanged();
}

void UIAnimatedSpriteSheet::UpdateSprite()
{
    const int columns = Columns();
    const int column = currentFrame % columns;
    const int row = currentFrame / columns;
    // On a sheet of 4 columns and 2 rows, frame 5 is column 1 of row 1, so the offset is (0.25,
    // 0.5).
    frame = {static_cast<float>(column) / static_cast<float>(columns),
             static_cast<float>(row) / static_cast<float>(Rows())};
    UpdateUVs();
}

void UIAnimatedSpriteSheet::SetFrame(int value)
{
    currentFrame = std::clamp(value, 0, NumTotalFrames());
    UpdateSprite();
}

void UIAnimatedSpriteSheet::UpdateUVs()
{
    const Engine::Widgets::Atlas* source = drawingAtlas();
    if (!source || !source->texture)
        return;
    const Engine::Rect& o = originalUV;
    // With that offset and a 64 by 32 sprite at (100, 40), the cell starts at (116, 56) and
    // measures 16 by 16.
    const Engine::Rect cell{o.x + frame.x * o.width, o.y + frame.y * o.height, frameSize.x * o.width,
                            frameSize.y * o.height};
    outerUV = ToTextureCoordinates(cell);
    // The cast drops any fraction: a 50 pixel sprite in 4 columns has cells of 12.5, so the widget
    // becomes 12 wide while outerUV still covers 12.5.
    SetWidth(static_cast<int>(cell.width));
    SetHeight(static_cast<int>(cell.height));
    MarkAsChanged();
}

Engine::Rect UIAnimatedSpriteSheet::ToTextureCoordinates(const Engine::Rect& pixels) const
{
    const Engine::Widgets::Atlas* source = drawingAtlas();
    const Engine::Texture* texture = source ? source->texture.Get() : nullptr;
    if (!texture || texture->width() < 1 || texture->height() < 1)
        return pixels;
    // The flip makes the cell's lower edge its origin: on a texture 256 high, y 56 with height 16
    // gives 1 - 72 / 256 = 0.71875.
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // Atlas pixels count down from the top, texture coordinates up from the bottom.
    return {pixels.x / width, 1.0f - (pixels.y + pixels.height) / height, pixels.width / width,
            pixels.height / height};
}

void UIAnimatedSpriteSheet::OnFill(Engine::VertexHelper& geometry)
{
    if (!mainTexture() || !atlasSprite())
        return;
    // One quad over the cell: it is never sliced.
    const Engine::Rect rect = localRect();
    const Engine::Color32 tint(color());
    geometry.AddVert({rect.xMin(), rect.yMin(), 0.0f}, tint, {outerUV.xMin(), outerUV.yMin()});
    geometry.AddVert({rect.xMin(), rect.yMax(), 0.0f}, tint, {outerUV.xMin(), outerUV.yMax()});
    geometry.AddVert({rect.xMax(), rect.yMax(), 0.0f}, tint, {outerUV.xMax(), outerUV.yMax()});
    geometry.AddVert({rect.xMax(), rect.yMin(), 0.0f}, tint, {outerUV.xMax(), outerUV.yMin()});
    // The indices follow the order in which the corners were added, so both triangles wind the
    // same way and share the diagonal from 0 to 2.
    geometry.AddTriangle(0, 1, 2);
    geometry.AddTriangle(2, 3, 0);
}

Engine::Routine UIAnimatedSpriteSheet::PlayOnce(std::function<void()> onComplete)
{
    // The body is static and takes a handle because the sprite can be destroyed between two steps,
    // when a captured this would dangle.
    return PlayOnceRoutine(Engine::Handle<UIAnimatedSpriteSheet>(this), std::move(onComplete));
}

Engine::Routine UIAnimatedSpriteSheet::PlayOnceRoutine(Engine::Handle<UIAnimatedSpriteSheet> self,
                                                       std::function<void()> onComplete)
{
    UIAnimatedSpriteSheet* sheet = self.Get();
    if (!sheet)
        co_return;
    const Engine::WrapMode kept = sheet->wrapeMode;
    sheet->wrapeMode = Engine::WrapMode::Clamp; // Once
    sheet->Play();
    // Step clears play when the frames run out. Stop and Pause clear it too, so either of them
    // also ends the wait and leads to the callback.
    while (self && self->play)
        co_yield nullptr;
    sheet = self.Get();
    if (!sheet)
        co_return;
    sheet->wrapeMode = kept;
    if (onComplete)
        onComplete();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
