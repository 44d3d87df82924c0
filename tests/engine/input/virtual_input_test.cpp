/*
 * Checks the layer that turns held keys into named axes and buttons, and the asset that its
 * bindings are authored in. The fixture installs a small set of bindings, feeds one key report per
 * step and reads the values through Input. Smoothed axes and button edges depend on the frames
 * before, so the reports in a test form a sequence whose order and step length matter. The last
 * test resolves an authored configuration directly, without stepping the engine, and looks at what
 * is kept and what is logged.
 */
#include "engine/input/input_configuration.h"
#include "engine/input/virtual_input.h"

#include "engine/core/time.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

InputFrame Keys(std::vector<KeyCode> keys)
{
    InputFrame frame;
    frame.keys = std::move(keys);
    return frame;
}

class VirtualInputTest : public TestSupport::EngineTest {
protected:
    // One axis that reaches a held direction in 2.5 frames of 0.1 s and falls back in 1.25.
    void UseSteeringAxis()
    {
        InputBindings bindings;
        // D is the positive and A the negative key. Sensitivity 4 moves the value by 0.4 in a step
        // of 0.1 s, and gravity 8 brings it back by 0.8.
        bindings.axes.push_back({"Steer", {KeyCode::D}, {KeyCode::A}, 4.0f, 8.0f});
        bindings.buttons.push_back({"Jump", {KeyCode::Space, KeyCode::W}});
        VirtualInput::Configure(std::move(bindings));
    }

    // Plays one report per step and reads the axis after each, so the result has one value per
    // entry. The step is fixed at 0.1 s because the expected values are worked out for it.
    std::vector<float> Run(const std::vector<std::vector<KeyCode>>& frames, bool raw)
    {
        std::vector<float> values;
        for (const auto& keys : frames) {
            Input::Enqueue(Keys(keys));
            Step(0.1f);
            values.push_back(raw ? Input::GetAxisRaw("Steer") : Input::GetAxis("Steer"));
        }
        return values;
    }
};

TEST_F(VirtualInputTest, TheShippedConfigurationIsTheDefaultAndCancelIsEscape)
{
    const InputBindings& shipped = VirtualInput::bindings();
    const InputBindings defaults = InputBindings::Defaults();
    // The sizes must match before the loop below indexes both lists. Axes are compared by
    // position, so their order counts too.
    ASSERT_EQ(shipped.axes.size(), defaults.axes.size());
    for (std::size_t i = 0; i < defaults.axes.size(); ++i) {
        EXPECT_EQ(shipped.axes[i].name, defaults.axes[i].name);
        EXPECT_EQ(shipped.axes[i].positive, defaults.axes[i].positive);
        EXPECT_EQ(shipped.axes[i].negative, defaults.axes[i].negative);
    }
    ASSERT_EQ(shipped.buttons.size(), 2u);
    EXPECT_EQ(shipped.buttons[0].name, "Cancel");
    EXPECT_THAT(shipped.buttons[0].keys, ::testing::ElementsAre(KeyCode::Escape));
    EXPECT_EQ(shipped.buttons[1].name, "Submit");
    EXPECT_THAT(shipped.buttons[1].keys, ::testing::ElementsAre(KeyCode::Return));
    EXPECT_EQ(log_.Count(LogType::Warning) + log_.Count(LogType::Error), 0);

    // An arrow key drives one axis and a letter the other, in opposite directions, so both signs
    // are covered.
    Input::Enqueue(Keys({KeyCode::LeftArrow, KeyCode::W}));
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
}

TEST_F(VirtualInputTest, SmoothedAxisMovesAtSensitivityAndGravityAndSettlesWhileRawJumps)
{
    UseSteeringAxis();
    using K = std::vector<KeyCode>;
    // With D held the value climbs 0.4, 0.8 and then stops at 1 instead of 1.2. Once released it
    // falls by 0.8 to 0.2 and stops at 0 without crossing it. A leads to -0.4, and A with D cancel
    // out, so gravity takes the value back to 0.
    const std::vector<K> frames = {{KeyCode::D}, {KeyCode::D}, {KeyCode::D}, {KeyCode::D}, {},  {}, {},
                                   {KeyCode::A}, {KeyCode::A, KeyCode::D}, {KeyCode::A}};
    EXPECT_THAT(Run(frames, false), ::testing::Pointwise(::testing::FloatEq(),
                                                         {0.4f, 0.8f, 1.0f, 1.0f, 0.2f, 0.0f, 0.0f, -0.4f, 0.0f, -0.4f}));
}

TEST_F(VirtualInputTest, RawAxisFollowsTheKeysAtOnce)
{
    UseSteeringAxis();
    // The keys of both directions add up, 1 - 1 = 0, so holding both reads as neutral.
    EXPECT_THAT(Run({{KeyCode::D}, {}, {KeyCode::A}, {KeyCode::A, KeyCode::D}}, true),
                ::testing::ElementsAre(1.0f, 0.0f, -1.0f, 0.0f));
}

TEST_F(VirtualInputTest, SmoothingIgnoresTheTimeScale)
{
    UseSteeringAxis();
    // A time scale of zero stops scaled time, yet the axis still moves 0.4 per step, so smoothing
    // runs on unscaled time.
    Time::SetTimeScale(0.0f);
    EXPECT_THAT(Run({{KeyCode::D}, {KeyCode::D}}, false), ::testing::Pointwise(::testing::FloatEq(), {0.4f, 0.8f}));
}

TEST_F(VirtualInputTest, AButtonGoesDownInOneFrameOnlyWhicheverOfItsKeysIsHeld)
{
    UseSteeringAxis();
    struct Frame {
        std::vector<KeyCode> keys;
        bool held, down, up;
    };
    // The rows are consecutive frames and each relies on the one before. A button is held while at
    // least one of its keys is, and its edges come from that combined state: going from Space to W
    // through a frame with both gives neither a release nor a new press.
    const std::vector<Frame> frames = {
        {{KeyCode::Space}, true, true, false},
        {{KeyCode::Space}, true, false, false},
        {{KeyCode::Space, KeyCode::W}, true, false, false}, // a second key of a held button
        {{KeyCode::W}, true, false, false},
        {{}, false, false, true},
        {{}, false, false, false},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Input::Enqueue(Keys(frames[i].keys));
        Step();
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetButton("Jump"), frames[i].held);
        EXPECT_EQ(Input::GetButtonDown("Jump"), frames[i].down);
        EXPECT_EQ(Input::GetButtonUp("Jump"), frames[i].up);
    }
}

TEST_F(VirtualInputTest, ResetReadsNeutralForTheRestOfTheFrameAndSmoothingRestartsFromRest)
{
    UseSteeringAxis();
    Input::Enqueue(Keys({KeyCode::D, KeyCode::Space}));
    Step(0.1f);
    // The same keys again, so that the axis reaches 0.4 + 0.4 = 0.8 and has something to lose in
    // the reset.
    Input::Enqueue(Keys({KeyCode::D, KeyCode::Space}));
    Step(0.1f);
    ASSERT_FLOAT_EQ(Input::GetAxis("Steer"), 0.8f);

    // The reset shows at once, without a step, and affects axes and buttons only.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Steer"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetKey(KeyCode::D)); // keys are not virtual input

    Step(0.1f); // the keys are still held
    // Smoothing starts again from 0 and gives 0.4; continuing from 0.8 would have reached the
    // limit of 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), 0.4f);
    EXPECT_EQ(Input::GetAxisRaw("Steer"), 1.0f);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump")); // no press that did not happen
}

TEST_F(VirtualInputTest, UnknownNamesReadNeutralAndAreLoggedOncePerName)
{
    Input::Enqueue(Keys({KeyCode::Escape, KeyCode::D}));
    Step();
    // Asking three times, and through two different queries for each name, must still leave one
    // message per name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
        EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
        EXPECT_FALSE(Input::GetButton("Fire9"));
        EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    }
    EXPECT_FALSE(Input::GetButton("cancel")); // names are exact
    EXPECT_FALSE(Input::GetButton("Horizontal")); // an axis is no button
    const auto messages = log_.Messages();
    std::vector<std::string> texts;
    for (const auto& m : messages)
        texts.push_back(m.message);
    // Matches the whole log in order, so a repeated message or one of another kind would fail
    // here.
    EXPECT_THAT(texts, ::testing::ElementsAre("Input: unknown axis \"Throttle\"", "Input: unknown button \"Fire9\"",
                                              "Input: unknown button \"cancel\"",
                                              "Input: unknown button \"Horizontal\""));
}

TEST_F(VirtualInputTest, AuthoredFaultsAreLoggedAndLeftOutWhileTheRestStands)
{
    auto* configuration = DataAsset::Create<InputConfiguration>();
    configuration->SetName("Broken");
    // The first axis has an unknown key, a zero sensitivity and a negative gravity, yet it is kept
    // with those parts repaired. The second has no name and the third repeats a name, so both are
    // dropped whole.
    configuration->axes = {{"Steer", {"d", "hyper"}, {"a"}, 0.0f, -2.0f},
                           {"", {"w"}, {"s"}},
                           {"Steer", {"up"}, {"down"}}};
    configuration->buttons = {{"Jump", {"space"}}, {"Jump", {"return"}}};
    // Resolve turns the key names into key codes and logs a warning for each fault it meets,
    // instead of rejecting the configuration.
    const InputBindings bindings = configuration->Resolve();

    ASSERT_EQ(bindings.axes.size(), 1u);
    // Only D is left of the positive keys. It also shows that the first "Steer" won, as the later
    // one names "up".
    EXPECT_THAT(bindings.axes[0].positive, ::testing::ElementsAre(KeyCode::D));
    EXPECT_FLOAT_EQ(bindings.axes[0].sensitivity, 3.0f);
    EXPECT_FLOAT_EQ(bindings.axes[0].gravity, 3.0f);
    ASSERT_EQ(bindings.buttons.size(), 1u);
    EXPECT_THAT(bindings.buttons[0].keys, ::testing::ElementsAre(KeyCode::Space));
    for (const char* text : {"Input configuration 'Broken': \"Steer\" names the unknown key \"hyper\"; the key is left out",
                             "Input configuration 'Broken': the sensitivity of \"Steer\" is not a positive number; it is 3",
                             "Input configuration 'Broken': the gravity of \"Steer\" is not a positive number; it is 3",
                             "Input configuration 'Broken': a nameless axis is left out",
                             "Input configuration 'Broken': the axis \"Steer\" is defined twice; the first one stands",
                             "Input configuration 'Broken': the button \"Jump\" is defined twice; the first one stands"})
        EXPECT_TRUE(log_.Contains(LogType::Warning, text)) << text;
}

} // namespace
