#pragma once

#include "ui/framework/widgets/animation/ui_abstract_animated_sprite.h"

#include <string>
#include <vector>

namespace Qor::Legacy::WidgetExtensions::UI {

// An animated sprite whose frames are the atlas sprites named with a prefix, in name order.
// Without an atlas, or without a sprite of the prefix, it has no frames and shows what it
// showed.
class UIAnimatedSpritePrefix : public UIAbstractAnimatedSprite {
    RTTR_ENABLE(UIAbstractAnimatedSprite)
public:
    std::string prefix;

    const std::vector<std::string>& SpriteNames() const { return spriteNames; }
    // The atlas sprites starting with the prefix (all of them with an empty one), by name.
    void RebuildSpriteList();

    int NumTotalFrames() const override { return static_cast<int>(spriteNames.size()); }
    void UpdateSprite() override;
    void Awake() override;

private:
    std::vector<std::string> spriteNames;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
