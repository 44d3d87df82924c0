#pragma once

#include "engine/math/animation_curve.h"
#include "engine/ui/widgets/sprite_widget.h"

namespace Qor::Legacy::WidgetExtensions::UI {

// A sprite widget that steps through frames at a fixed rate. Past the last frame the wrap
// mode decides: Loop starts over, PingPong turns round (once there and back, then stops),
// ClampForever holds the last frame, and every other mode (Once) shows the first frame
// again and stops. A kind without frames never steps.
class UIAbstractAnimatedSprite : public Engine::Widgets::SpriteWidget {
    RTTR_ENABLE(Engine::Widgets::SpriteWidget)
public:
    enum class Direction : int { Forward = 0, Reverse = 1 };

    float fps = 30.0f;
    Engine::WrapMode wrapeMode = Engine::WrapMode::Loop;
    bool autoStart = true;
    // Steps on the unscaled frame time, so a paused game does not stop it.
    bool ignoreTimeScale = false;
    Direction direction = Direction::Forward;

    float FPS() const { return fps; }
    void SetFPS(float value);
    // The duration of one frame.
    float Length() const { return 1.0f / fps; }
    int FirstFrame() const;
    int LastFrame() const;
    int CurrentFrame() const { return currentFrame; }
    bool IsPlaying() const { return play; }

    virtual int NumTotalFrames() const = 0;
    virtual void Play();
    virtual void Stop();
    void Pause() { play = false; }
    void Continue() { play = true; }
    virtual void UpdateSprite() = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

protected:
    // The first frame of a direction: 0 forward, the last one in reverse.
    int FirstFrameOf(Direction of) const;

    float time = 0.0f; // seconds since the last frame step
    float invertedFrameRate = 1.0f / 30.0f;
    int currentFrame = 0;
    bool play = true;
    int currentIteration = 0; // turns of a ping-pong run
    Direction initialDirection = Direction::Forward;

private:
    void Step();
};

} // namespace Qor::Legacy::WidgetExtensions::UI
