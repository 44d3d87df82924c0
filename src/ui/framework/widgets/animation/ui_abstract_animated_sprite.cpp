/*
 * Advances a frame index on a timer and leaves showing the frame to the subclass. Awake resets the
 * state and shows frame 0; Update then calls Step while playing, which moves the index, applies
 * the wrap mode past either end and calls UpdateSprite. A subclass must have its frames ready
 * before this Awake runs.
 */
#include "ui/framework/widgets/animation/ui_abstract_animated_sprite.h"

#include "engine/core/time.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIAbstractAnimatedSprite::SetFPS(float value)
{
    fps = value;
    // Step compares against this cached duration, so a rate written straight to fps has no effect
    // on a running sprite.
    invertedFrameRate = 1.0f / value;
}

int UIAbstractAnimatedSprite::FirstFrameOf(Direction of) const
{
    return of == Direction::Reverse ? NumTotalFrames() - 1 : 0;
}

int UIAbstractAnimatedSprite::FirstFrame() const { return FirstFrameOf(direction); }

int UIAbstractAnimatedSprite::LastFrame() const
{
    return direction == Direction::Reverse ? 0 : NumTotalFrames() - 1;
}

void UIAbstractAnimatedSprite::Play()
{
    currentIteration = 0;
    currentFrame = FirstFrame();
    play = true;
}

void UIAbstractAnimatedSprite::Stop()
{
    currentFrame = FirstFrame();
    UpdateSprite();
    play = false;
}

void UIAbstractAnimatedSprite::Awake()
{
    SpriteWidget::Awake();
    currentFrame = 0;
    time = 0.0f;
    initialDirection = direction;
    play = autoStart;
    invertedFrameRate = 1.0f / fps;
    UpdateSprite();
}

void UIAbstractAnimatedSprite::Start()
{
    SpriteWidget::Start();
    OnEnable();
}

void UIAbstractAnimatedSprite::OnDisable()
{
    SpriteWidget::OnDisable();
    // A ping-pong run turns the direction while playing, so the one taken on wake is put back.
    direction = initialDirection;
    currentFrame = FirstFrameOf(initialDirection);
}

void UIAbstractAnimatedSprite::Update()
{
    SpriteWidget::Update();
    if (play)
        Step();
}

void UIAbstractAnimatedSprite::Step()
{
    const int count = NumTotalFrames();
    if (count < 1)
        return; // nothing to step through
    time += ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (time < invertedFrameRate)
        return;
    time = 0.0f;
    currentFrame += direction == Direction::Reverse ? -1 : 1;
    if (currentFrame < 0 || currentFrame >= count) {
        switch (wrapeMode) {
        case Engine::WrapMode::Loop: currentFrame = FirstFrame(); break;
        case Engine::WrapMode::PingPong:
            // LastFrame depends on the direction, so it is read before the turn: with 4 frames
            // going forward, 4 becomes 3. After the turn it would give 0.
            currentFrame = LastFrame();
            ++currentIteration;
            direction = direction == Direction::Forward ? Direction::Reverse : Direction::Forward;
            // The second turn comes back at the starting end, which finishes the run.
            if (currentIteration >= 2)
                play = false;
            break;
        case Engine::WrapMode::ClampForever:
            currentFrame = LastFrame();
            play = false;
            break;
        default:
            currentFrame = FirstFrame();
            play = false;
            break;
        }
    }
    UpdateSprite();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
