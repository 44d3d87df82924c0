#pragma once

#include "engine/math/color.h"

#include <string>

namespace Qor::Legacy::WidgetExtensions {

// Names one sprite of a widget-toolkit atlas for authored data: item icons, cat and owner
// pictures, frames and stars. The atlas is named by its resource path (such as
// "GUI/HD/Items"), since the atlas itself is loaded by the toolkit that draws it.
struct SerializedSprite {
    std::string atlas;
    std::string spriteName;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Set when it names an atlas and a sprite in it.
    explicit operator bool() const { return !atlas.empty() && !spriteName.empty(); }
};

// A reference that may be absent counts as set only when it exists and is set itself.
inline bool IsSet(const SerializedSprite* sprite)
{
    return sprite && static_cast<bool>(*sprite);
}

} // namespace Qor::Legacy::WidgetExtensions
