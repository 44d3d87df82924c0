#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// The decoded sound of a clip: interleaved frames of 32-bit float samples in -1..1.
// Shared read-only between the main thread and the audio thread, so a voice keeps its
// samples alive even when the clip that gave them is destroyed.
struct AudioSampleBuffer {
    int frequency = 44100; // frames per second
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

} // namespace Engine
