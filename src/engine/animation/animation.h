#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace Engine {

// Plays one clip on its object, the simple clip animation beside the controller-driven
// Animator. A play runs on scaled time in the frame's animation phase, after the animators:
// a looping clip plays until stopped, another until its length has passed. Each Play is
// recorded with the clip's name, for tests and tools that check what was started.
class Animation : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<AnimationClip> clip;
    // Plays the clip whenever the component is enabled.
    bool playAutomatically = true;

    // Plays the clip from its start; false, with a warning, when there is none.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current play; 0 before any.
    float time() const { return time_; }
    // The names of the clips started, in order.
    const std::vector<std::string>& playedClips() const { return played_; }

    // Moves the play on by deltaTime; the animation phase calls it every frame.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool tracked_ = false;
    float time_ = 0.0f;
    std::vector<std::string> played_;
};

} // namespace Engine
