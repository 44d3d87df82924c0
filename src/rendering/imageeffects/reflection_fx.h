#pragma once

#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Planar reflections for the camera on its object: the mirrored view about the nearest
// reflective surface, rendered into a texture that the reflective materials sample. The
// quality levels switch it on or off and set its quality.
class ReflectionFx : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The reflection texture's size as a share of the camera's pixel size.
    enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };

    Quality quality = Quality::Medium;
    // The reflection texture must be made anew (its size follows the quality).
    bool updateQuality = false;

    Quality QualitySetting() const { return quality; }
    // Stores the quality; the texture is made anew the next time one is needed.
    void SetQualitySetting(Quality value);

    // 0.25, 0.5, 0.75 and 1 of the camera's pixel size; 0.5 for a value outside the list.
    static float TextureScale(Quality value);
};

} // namespace Qor::Rendering
