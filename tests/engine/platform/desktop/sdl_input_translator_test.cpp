/*
 * Feeds hand-made SDL events to the translator and checks the input frame it hands back. Events
 * gather through `Feed` until `TakeFrame` closes the frame; presses, fingers and held keys carry
 * over to the next one, so the order of the `Frame` calls within a test matters. Positions go in
 * as SDL gives them, with y down, and come out in pixels with y up. No window or SDL
 * initialisation is needed.
 */
#include "engine/platform/desktop/sdl_input_translator.h"

#include "engine/input/input.h"
#include "support/engine_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Desktop::SdlInputTranslator;

// `which` names the mouse the event came from; SDL sets it to SDL_TOUCH_MOUSEID for mouse events
// it makes up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Down(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, button); }
SDL_Event Up(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return MouseButton(SDL_MOUSEBUTTONUP, x, y, button); }

SDL_Event Motion(int x, int y, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window from its top left, not points as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // A window of 200 x 100 points drawn at twice the density.
    SdlInputTranslatorTest() { input.SetWindowSize(200, 100, 400, 200); }

    // Feeds the events as one frame's input and closes that frame. Each event must be accepted as
    // input; an empty list stands for a frame in which nothing happened.
    Engine::InputFrame Frame(std::vector<SDL_Event> events)
    {
        for (const SDL_Event& event : events)
            EXPECT_TRUE(input.Feed(event));
        return input.TakeFrame();
    }

    SdlInputTranslator input;
};

TEST_F(SdlInputTranslatorTest, TheLeftButtonIsFingerZeroInPixelsWithYUp)
{
    auto began = Frame({Down(10, 20)});
    ASSERT_EQ(began.touches.size(), 1u);
    EXPECT_EQ(began.touches[0].fingerId, 0);
    EXPECT_EQ(began.touches[0].phase, TouchPhase::Began);
    // Points are doubled to pixels and y is flipped in the 200 pixel height: x is 10 * 2 = 20, y
    // is 200 - 20 * 2 = 160.
    EXPECT_FLOAT_EQ(began.touches[0].position.x, 20.0f);
    EXPECT_FLOAT_EQ(began.touches[0].position.y, 160.0f);
    EXPECT_TRUE(began.mouseButtons[0]);
    EXPECT_FLOAT_EQ(began.mousePosition.y, 160.0f);

    // Two motions in one frame give one touch at the last position: 40 * 2 = 80 and 200 - 50 * 2 =
    // 100.
    auto moved = Frame({Motion(30, 20), Motion(40, 50)});
    ASSERT_EQ(moved.touches.size(), 1u);
    EXPECT_EQ(moved.touches[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(moved.touches[0].position.x, 80.0f);
    EXPECT_FLOAT_EQ(moved.touches[0].position.y, 100.0f);

    auto still = Frame({});
    ASSERT_EQ(still.touches.size(), 1u);
    EXPECT_EQ(still.touches[0].phase, TouchPhase::Stationary);

    auto ended = Frame({Up(40, 50)});
    ASSERT_EQ(ended.touches.size(), 1u);
    EXPECT_EQ(ended.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(ended.mouseButtons[0]);

    // The ended touch is reported for one frame, then dropped.
    EXPECT_TRUE(Frame({}).touches.empty());
}

TEST_F(SdlInputTranslatorTest, AClickWithinOneFrameBeginsThereAndEndsInTheNext)
{
    // A frame has one phase per touch, so the release waits for the next frame; otherwise code
    // that looks once a frame would miss the click.
    auto first = Frame({Down(5, 5), Up(5, 5)});
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(first.mouseButtons[0]) << "the press shows as held for its frame";

    auto second = Frame({});
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(second.mouseButtons[0]);
    EXPECT_TRUE(Frame({}).touches.empty());
}

TEST_F(SdlInputTranslatorTest, MotionWithoutAPressMovesOnlyTheMouse)
{
    auto frame = Frame({Motion(50, 25)});
    EXPECT_TRUE(frame.touches.empty());
    // 50 * 2 = 100 across, and 200 - 25 * 2 = 150 up.
    EXPECT_FLOAT_EQ(frame.mousePosition.x, 100.0f);
    EXPECT_FLOAT_EQ(frame.mousePosition.y, 150.0f);
}

TEST_F(SdlInputTranslatorTest, OtherButtonsAreHeldButAreNoFinger)
{
    auto frame = Frame({Down(5, 5, SDL_BUTTON_RIGHT), Down(5, 5, SDL_BUTTON_MIDDLE)});
    EXPECT_TRUE(frame.touches.empty());
    EXPECT_FALSE(frame.mouseButtons[0]);
    // The engine's index 1 is the right button and 2 the middle one, while SDL numbers the middle
    // button before the right.
    EXPECT_TRUE(frame.mouseButtons[1]);
    EXPECT_TRUE(frame.mouseButtons[2]);
}

TEST_F(SdlInputTranslatorTest, TouchesAreFingersFromOneAndTheirMouseCopiesAreIgnored)
{
    // The mouse event between the two fingers is the copy of the first touch. It is accepted by
    // `Feed`, but must add neither a touch nor a held button.
    auto first = Frame({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), MouseButton(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                        Finger(SDL_FINGERDOWN, 78, 0.5f, 1.0f)});
    ASSERT_EQ(first.touches.size(), 2u);
    EXPECT_EQ(first.touches[0].fingerId, 1);
    // Fractions scale by the pixel size: 0.25 * 400 = 100, and y is 200 - 0.25 * 200 = 150. The
    // second finger's y of 1.0 is the bottom edge, so 0.
    EXPECT_FLOAT_EQ(first.touches[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(first.touches[0].position.y, 150.0f);
    EXPECT_EQ(first.touches[1].fingerId, 2);
    EXPECT_FLOAT_EQ(first.touches[1].position.y, 0.0f);
    EXPECT_FALSE(first.mouseButtons[0]);

    auto second = Frame({Finger(SDL_FINGERUP, 77, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 78, 0.75f, 1.0f)});
    ASSERT_EQ(second.touches.size(), 2u);
    // The lifted finger is still listed in this frame, and its number becomes free only after it.
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(second.touches[1].phase, TouchPhase::Moved);

    // A new finger takes the lowest number that is free again.
    auto third = Frame({Finger(SDL_FINGERDOWN, 90, 0.1f, 0.1f)});
    ASSERT_EQ(third.touches.size(), 2u);
    // Touches keep the order in which they began, not that of their numbers: finger 2 was already
    // down, so it stays ahead of the new finger 1.
    EXPECT_EQ(third.touches[0].fingerId, 2);
    EXPECT_EQ(third.touches[1].fingerId, 1);
    EXPECT_EQ(third.touches[1].phase, TouchPhase::Began);
}

TEST_F(SdlInputTranslatorTest, AKeyPressedAndReleasedInOneFrameIsHeldForThatFrame)
{
    auto first = Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_a)});
    // Escape is listed although its release came in the same frame, and the keys stand in the
    // order they were pressed.
    EXPECT_EQ(first.keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::A}));
    // Escape's delayed release has taken effect by now, while A stays held without any new event.
    EXPECT_EQ(Frame({}).keys, std::vector<KeyCode>{KeyCode::A});
    EXPECT_TRUE(Frame({Key(SDL_KEYUP, SDLK_a)}).keys.empty()) << "a key held before is up in the frame of its release";
}

TEST_F(SdlInputTranslatorTest, KeysTheEngineDoesNotNameAreLeftOut)
{
    // `Frame` also expects the event to be accepted, so an unnamed key counts as input even though
    // it adds no key.
    EXPECT_TRUE(Frame({Key(SDL_KEYDOWN, SDLK_F5)}).keys.empty());
}

TEST(SdlKeyCodes, MapToTheEnginesNumbers)
{
    // Several SDL keys may share one engine key, as both Enter keys do here.
    const struct {
        SDL_Keycode sdl;
        KeyCode engine;
    } cases[] = {
        {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::Return},    {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSLASH, KeyCode::Backslash}, {SDLK_CARET, KeyCode::Caret},        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LEFT, KeyCode::LeftArrow},     {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift},  {SDLK_s, KeyCode::S},
        {SDLK_0, KeyCode::Alpha0},            {SDLK_9, KeyCode::Alpha9},           {SDLK_SPACE, KeyCode::Space},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlInputTranslator::KeyFromSdl(c.sdl), c.engine) << SDL_GetKeyName(c.sdl);
    // A key without a counterpart gives an empty optional rather than some default key.
    EXPECT_EQ(SdlInputTranslator::KeyFromSdl(SDLK_F1), std::nullopt);
}

TEST(SdlInputTranslatorFeed, RefusesWhatIsNotInput)
{
    SdlInputTranslator input;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The result tells input events from others, so a window event must give false.
    EXPECT_FALSE(input.Feed(event));
}

} // namespace
