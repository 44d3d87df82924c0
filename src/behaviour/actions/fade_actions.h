#pragma once

#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "engine/math/color.h"
#include "engine/rendering/texture_2d.h"

// Full-screen fades drawn in the runner's GUI pass.
namespace StateMachine::Action::EngineCamera {

// Covers the whole screen with a colour that blends over `time` seconds, after `delay`
// seconds, from the start colour to the end colour. Once the blend is done it raises the
// runner's custom event `finishEvent` in every frame and keeps drawing until its state is
// left; it never finishes.
class ScreenFade : public StateAction {
public:
    Engine::Handle<ColorParameter> color;
    Engine::Handle<FloatParameter> time;
    Engine::Handle<FloatParameter> delay;
    Engine::Handle<StringParameter> finishEvent;

    float currentTime = 0.0f;
    Engine::Color colorLerp;                   // drawn in the current frame
    Engine::Handle<Engine::Texture2D> texture; // one white pixel, tinted by colorLerp

    void OnEnter() override;
    void OnUpdate() override;
    void OnImmediateGui() override;

protected:
    // FadeIn from `color` to clear, FadeOut from clear to `color`.
    virtual bool Covers() const = 0;
    // The texture is made once per copy of the action, at its first entry, and goes with it.
    void OnDestroy() override;

private:
    // Where the blend stands: currentTime over time, limited to 0..1.
    float Progress() const;
    void Blend();

    // Whether `texture` is the one this action made: a clone of the action refers to the
    // original's texture until it has made its own.
    bool ownsTexture_ = false;
};

// The screen starts covered with `color` and clears.
class FadeIn final : public ScreenFade {
    RTTR_ENABLE(StateAction)
protected:
    bool Covers() const override { return false; }
};

// The screen starts clear and is covered with `color`.
class FadeOut final : public ScreenFade {
    RTTR_ENABLE(StateAction)
protected:
    bool Covers() const override { return true; }
};

} // namespace StateMachine::Action::EngineCamera
