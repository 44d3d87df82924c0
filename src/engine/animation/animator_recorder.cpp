/*
 * Keeps a rolling window of layer states and looks them up by time. Frames are added only in
 * Record mode, and starting playback leaves that mode, which ends the recording. Stopping either
 * one keeps the frames, so playback can follow; StartRecording discards them.
 */
#include "engine/animation/animator_recorder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AnimatorRecorder::StartRecording(int frameCount)
{
    frames_.clear();
    capacity_ = frameCount > 0 ? static_cast<std::size_t>(frameCount) : 0;
    clock_ = 0.0f;
    playbackTime_ = -1.0f;
    mode_ = capacity_ > 0 ? AnimatorRecorderMode::Record : AnimatorRecorderMode::Offline;
}

void AnimatorRecorder::StopRecording()
{
    if (mode_ == AnimatorRecorderMode::Record)
        mode_ = AnimatorRecorderMode::Offline;
}

bool AnimatorRecorder::StartPlayback()
{
    if (frames_.empty())
        return false;
    mode_ = AnimatorRecorderMode::Playback;
    // Covers both the unset -1 and a time whose frames have since been dropped.
    if (playbackTime_ < startTime())
        playbackTime_ = startTime();
    return true;
}

void AnimatorRecorder::StopPlayback()
{
    if (mode_ == AnimatorRecorderMode::Playback)
        mode_ = AnimatorRecorderMode::Offline;
}

void AnimatorRecorder::Record(float deltaTime, const std::vector<AnimatorLayer>& layers)
{
    if (mode_ != AnimatorRecorderMode::Record)
        return;
    // The first frame is at time 0. With steps of 0.5 and a capacity of 2, the third frame is at
    // 1.0, and the frames at 0.5 and 1.0 remain.
    if (!frames_.empty())
        clock_ += deltaTime;
    Frame frame;
    frame.time = clock_;
    frame.layers.reserve(layers.size());
    for (const AnimatorLayer& layer : layers)
        frame.layers.push_back(layer.current());
    frames_.push_back(std::move(frame));
    if (frames_.size() > capacity_)
        frames_.pop_front();
}

void AnimatorRecorder::SetPlaybackTime(float time)
{
    if (frames_.empty() || !std::isfinite(time))
        return;
    playbackTime_ = std::clamp(time, startTime(), stopTime());
}

const AnimatorStateInfo* AnimatorRecorder::PlaybackInfo(int layer) const
{
    if (frames_.empty() || layer < 0)
        return nullptr;
    const Frame* shown = &frames_.front();
    // Relies on times never decreasing along the deque, so the scan can stop at the first later
    // frame. A playback time before the first frame shows that first one.
    for (const Frame& frame : frames_) {
        if (frame.time > playbackTime_)
            break;
        shown = &frame;
    }
    return static_cast<std::size_t>(layer) < shown->layers.size() ? &shown->layers[static_cast<std::size_t>(layer)]
                                                                    : nullptr;
}

} // namespace Engine
