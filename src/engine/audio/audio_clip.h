#pragma once

#include "engine/core/asset.h"

namespace Engine {

// A sound asset. Headless: it knows its length and format; the output decides what
// it sounds like.
class AudioClip : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float length = 0.0f;  // seconds
    int frequency = 44100; // samples per second
    int channels = 1;

    // The length in samples, saturating at the int range.
    int samples() const;
};

} // namespace Engine
