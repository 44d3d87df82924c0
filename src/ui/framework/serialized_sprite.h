#pragma once

#include "engine/math/color.h"

#include <string>

namespace Engine::Widgets {
class Atlas;
}

namespace Qor::Legacy::WidgetExtensions {

// Names one sprite of a widget-toolkit atlas for authored data: item icons, cat and owner
// pictures, frames and stars. The atlas is referred to by its asset name (such as
// "GUI/HD/Items") and loaded through the resources when shown, so the record stays a plain
// value that authored data and saved graphs can both hold.
struct SerializedSprite {
    std::string atlas;
    std::string spriteName;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // The atlas it names; null when it names none or no such atlas exists (the resources
    // log the miss).
    Engine::Widgets::Atlas* Atlas() const;

    // Set when it names an atlas and a sprite in it.
    explicit operator bool() const { return !atlas.empty() && !spriteName.empty(); }
};

// A reference that may be absent counts as set only when it exists and is set itself.
inline bool IsSet(const SerializedSprite* sprite)
{
    return sprite && static_cast<bool>(*sprite);
}

} // namespace Qor::Legacy::WidgetExtensions
