#pragma once

#include "engine/core/object.h"
#include "engine/ui/widgets/widget_font.h"

#include <string>

namespace Mewsly {

// A reference font of the interface and the resource paths of its two real fonts, of high
// and of standard definition.
struct FontQualitySettings {
    Engine::Handle<Engine::Widgets::WidgetFont> referenceFont;
    std::string hdPath;
    std::string sdPath;
};

} // namespace Mewsly
