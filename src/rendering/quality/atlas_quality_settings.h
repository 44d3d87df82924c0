#pragma once

#include "engine/core/object.h"
#include "engine/ui/widgets/atlas.h"

#include <string>

namespace Mewsly {

// A reference atlas of the interface and the resource paths of its two real atlases, of
// high and of standard definition.
struct AtlasQualitySettings {
    Engine::Handle<Engine::Widgets::Atlas> referenceAtlas;
    std::string hdPath = "GUI/HD/";
    std::string sdPath = "GUI/SD/";
};

} // namespace Mewsly
