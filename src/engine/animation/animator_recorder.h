#pragma once

#include "engine/animation/animator_layer.h"

#include <deque>
#include <vector>

namespace Engine {

enum class AnimatorRecorderMode : int { Offline = 0, Playback = 1, Record = 2 };

// Recording and playback of what an animator's layers play. A recording keeps, per advanced
// frame, the recorder's time (the animator's advanced time since the recording started) and
// every layer's state info, at most `frameCount` frames (the oldest go first). Its start and
// stop times are the times of the first and last frame kept; -1 before anything is kept.
// Playback shows the kept frame at the playback time (the last frame at or before it) in
// place of live playback, which holds still meanwhile; the playback time is set, not run.
class AnimatorRecorder {
public:
    void StartRecording(int frameCount);
    void StopRecording();
    // False (and nothing changes) when nothing is recorded.
    bool StartPlayback();
    void StopPlayback();
    void Record(float deltaTime, const std::vector<AnimatorLayer>& layers);

    AnimatorRecorderMode mode() const { return mode_; }
    float startTime() const { return frames_.empty() ? -1.0f : frames_.front().time; }
    float stopTime() const { return frames_.empty() ? -1.0f : frames_.back().time; }
    float playbackTime() const { return playbackTime_; }
    // Limited to the recording's times.
    void SetPlaybackTime(float time);
    // The kept info of a layer at the playback time; null when the layer was not recorded.
    const AnimatorStateInfo* PlaybackInfo(int layer) const;

private:
    struct Frame {
        float time = 0.0f;
        std::vector<AnimatorStateInfo> layers;
    };
    AnimatorRecorderMode mode_ = AnimatorRecorderMode::Offline;
    std::deque<Frame> frames_;
    std::size_t capacity_ = 0;
    float clock_ = 0.0f;
    float playbackTime_ = -1.0f;
};

} // namespace Engine
