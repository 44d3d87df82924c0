/*
 * Uses a sorted list of atlas sprite names as the frames, with the current frame as the index. The
 * list is built on wake, so a later change of prefix or atlas shows only after RebuildSpriteList.
 */
#include "ui/framework/widgets/animation/ui_animated_sprite_prefix.h"

#include <algorithm>

namespace Qor::Legacy::WidgetExtensions::UI {

void UIAnimatedSpritePrefix::Awake()
{
    RebuildSpriteList();
    UIAbstractAnimatedSprite::Awake();
}

void UIAnimatedSpritePrefix::RebuildSpriteList()
{
    spriteNames.clear();
    const Engine::Widgets::Atlas* source = drawingAtlas();
    if (!source)
        return;
    for (const std::string& name : source->GetListOfSprites())
        if (prefix.empty() || name.starts_with(prefix))
            spriteNames.push_back(name);
    // The order is by character, not by number: "walk10" comes before "walk2", while "walk02"
    // comes before "walk10".
    std::sort(spriteNames.begin(), spriteNames.end());
}

void UIAnimatedSpritePrefix::UpdateSprite()
{
    if (currentFrame < 0 || currentFrame >= NumTotalFrames())
        return; // no frames: the sprite keeps what it shows
    SetSpriteName(spriteNames[static_cast<std::size_t>(currentFrame)]);
    MakePixelPerfect();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
