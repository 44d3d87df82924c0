/*
 * Drives an effect carrier directly and checks which entry of a settings asset it picks, how long
 * it holds that entry and when it ends. Picks and overlapping plays are tested on a bare component
 * from Carrier(), while the loop bodies, the time-out and the pause go through manager->Play, so
 * that InPool can tell when a playback is over. Time advances through Step and Frames, and the
 * order of play is read as text from Shown after each step. Random picks are made predictable by
 * seeding the engine's shared source and, where a uniform draw is expected, repeating it on a
 * separate RandomSource with the same seed.
 */
#include "effect_fixture.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"

#include <cmath>

using namespace EffectTests;

namespace {

class EffectComponentTest : public EffectTest {
protected:
    EffectComponent* Carrier()
    {
        // Made without the manager, so the test decides when this component plays and can call it
        // several times in a row.
        return Engine::SceneObject::Create("Carrier")->AddComponent<EffectComponent>();
    }
};

// The first seed whose first draw lies within 0.005 of the value, so a test can play a
// given draw on the engine's shared source.
int SeedDrawing(float value)
{
    // There is no upper bound: the search ends only at a matching seed, so the value has to be one
    // that Value() can come within 0.005 of.
    for (int seed = 1;; ++seed) {
        Engine::RandomSource source(seed);
        if (std::fabs(source.Value() - value) < 0.005f)
            return seed;
    }
}

TEST_F(EffectComponentTest, SequencePicksGoRoundTheListOverPlaysOfOneCarrier)
{
    EffectSettings* settings = Settings("Seq", 3, LoopType::None, PickType::Sequence);
    EffectComponent* carrier = Carrier();
    std::vector<std::string> shown;
    // Four plays over three entries make the position wrap once, which shows that it is kept from
    // one Play to the next.
    for (int play = 0; play < 4; ++play) {
        carrier->Play(settings, nullptr);
        shown.push_back(Shown(carrier));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"e0", "e1", "e2", "e0"}));
}

struct RandomPickCase {
    float draw;
    int expected; // -1: the uniform fallback, drawn next
};

class RandomPickTest : public EffectComponentTest, public ::testing::WithParamInterface<RandomPickCase> {};

TEST_P(RandomPickTest, TheFirstEntryWhoseRunningProbabilityExceedsTheDrawWins)
{
    EffectSettings* settings = Settings("Rnd", 2, LoopType::None, PickType::Random);
    // The running sums are 0.2 and 0.2 + 0.3 = 0.5. A draw near 0.1 is below the first, one near
    // 0.4 only below the second, and one near 0.9 is above both and reaches the fallback. The
    // seed's tolerance of 0.005 keeps the draws clear of these limits.
    settings->effects[0].probability = 0.2f;
    settings->effects[1].probability = 0.3f;
    const int seed = SeedDrawing(GetParam().draw);
    int expected = GetParam().expected;
    if (expected < 0) {
        // The mirror repeats the component's draws in the same order: Value is the weighted draw
        // that matched nothing, Range is the fallback. One more or one fewer draw in the component
        // would put the two sources out of step.
        Engine::RandomSource mirror(seed);
        mirror.Value();
        expected = mirror.Range(0, 2);
    }
    Engine::Random::InitState(seed);
    const Effect* picked = Carrier()->GetRandomEffect(settings);
    ASSERT_NE(picked, nullptr);
    // Addresses are compared, so the result has to point into settings->effects and not at a copy.
    EXPECT_EQ(picked, &settings->effects[static_cast<std::size_t>(expected)]);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomPickTest,
                         ::testing::Values(RandomPickCase{0.1f, 0}, RandomPickCase{0.4f, 1}, RandomPickCase{0.9f, -1}));

TEST_F(EffectComponentTest, PickTypesNotImplementedWarnAndPickUniformly)
{
    EffectSettings* settings = Settings("Odd", 3, LoopType::None, PickType::RandomNotTwice);
    Engine::Random::InitState(5);
    Engine::RandomSource mirror(5);
    // Unlike the fallback of the weighted pick, this path makes no Value draw first, so the mirror
    // goes straight to Range.
    EXPECT_EQ(Carrier()->GetRandomEffect(settings), &settings->effects[static_cast<std::size_t>(mirror.Range(0, 3))]);
    ASSERT_FALSE(log_.Messages().empty());
    EXPECT_EQ(log_.Messages().back().message, "The effect pick type is not implemented yet: RandomNotTwice");
}

TEST_F(EffectComponentTest, AnEmptyListGivesNoEffectAndIndexZero)
{
    EffectSettings* settings = Settings("Empty", 0, LoopType::None, PickType::Random);
    EffectComponent* carrier = Carrier();
    EXPECT_EQ(carrier->GetRandomEffect(settings), nullptr);
    // Index 0 is also the answer for a list without entries, so a caller cannot tell from the
    // index alone that an entry exists.
    EXPECT_EQ(carrier->GetRandomEffectIndex(settings), 0);
}

TEST_F(EffectComponentTest, TheRandomIndexNormalizesProbabilitiesAboveOne)
{
    EffectSettings* settings = Settings("Idx", 2, LoopType::None, PickType::Random);
    // The sum is 4, which puts the limit between the entries at 3 / 4 = 0.75. Without the division
    // the first entry's 3.0 would exceed each of the two draws and entry 1 would not be picked.
    settings->effects[0].probability = 3.0f;
    settings->effects[1].probability = 1.0f;
    EffectComponent* carrier = Carrier();
    Engine::Random::InitState(SeedDrawing(0.7f)); // 0.7 < 3/4
    EXPECT_EQ(carrier->GetRandomEffectIndex(settings), 0);
    Engine::Random::InitState(SeedDrawing(0.8f));
    EXPECT_EQ(carrier->GetRandomEffectIndex(settings), 1);
}

// Under the sequence bodies each inner playback of a template that shows nothing lasts
// exactly one frame, so the entry shown after each frame is the order of play.
struct SequenceCase {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and made of
    // characters googletest accepts there.
    const char* label;
    LoopType loop;
    int count;
    std::vector<std::string> shownPerFrame; // after Play, then after each frame
    bool ends;                              // back in the pool one frame after the last
};

class SequenceBodyTest : public EffectComponentTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceBodyTest, PlaysTheEntriesInOrderOneFrameEach)
{
    const SequenceCase& c = GetParam();
    EffectSettings* settings = Settings("Seq", c.count, c.loop);
    EffectComponent* carrier = manager->Play(settings);
    ASSERT_NE(carrier, nullptr);
    std::vector<std::string> shown{Shown(carrier)};
    // Element 0 is what Play shows at once, so the loop takes one step fewer than the list has
    // elements.
    for (std::size_t frame = 1; frame < c.shownPerFrame.size(); ++frame) {
        Step();
        shown.push_back(Shown(carrier));
    }
    EXPECT_EQ(shown, c.shownPerFrame);
    // This further step ends the last listed entry. A body that is finished gives its carrier back
    // here, while the looping one goes on to another entry.
    Step();
    EXPECT_EQ(InPool(carrier), c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    LoopTypes, SequenceBodyTest,
    ::testing::Values(SequenceCase{"Once", LoopType::SequenceOnce, 3, {"e0", "e1", "e2"}, true},
                      SequenceCase{"LoopLast", LoopType::SequenceLoopLast, 4, {"e0", "e1", "e3"}, true},
                      SequenceCase{"LoopLastOfOne", LoopType::SequenceLoopLast, 1, {"e0", "e0"}, true},
                      SequenceCase{"Looping", LoopType::Sequence, 3, {"e0", "e1", "e2", "e0", "e1"}, false}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(EffectComponentTest, ATimeOutHoldsTheCarrierForTheDelayPlusTheTime)
{
    EffectSettings* settings = Settings("Timed", 1, LoopType::None, PickType::Disabled, Shows::Particles);
    settings->useTimeout = true;
    settings->time = 1.5f;
    settings->delay = 0.5f;
    EffectComponent* carrier = manager->Play(settings);
    ASSERT_NE(carrier, nullptr);
    // The delay of 0.5 s and the time of 1.5 s make 2 s. Seven steps stay below that and the
    // eighth reaches it exactly, as quarter seconds add up without rounding.
    Frames(7, 0.25f); // 1.75 s
    EXPECT_FALSE(InPool(carrier));
    Step(0.25f); // 2 s
    EXPECT_TRUE(InPool(carrier));
}

TEST_F(EffectComponentTest, TheEndlessBodyOverEffectsThatEndAtOnceAdvancesOnePlaybackPerFrame)
{
    EffectSettings* settings = Settings("Spin", 3, LoopType::Effect, PickType::Sequence);
    EffectComponent* carrier = manager->Play(settings);
    ASSERT_NE(carrier, nullptr);
    std::vector<std::string> shown{Shown(carrier)};
    // These templates show nothing, so a playback ends as soon as it starts. The endless body
    // still has to give up the frame after each one, or Step would not return.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        shown.push_back(Shown(carrier));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"e0", "e1", "e2", "e0", "e1"}));
    EXPECT_TRUE(carrier->IsRunning());

    // Nothing to pick at all: the frames still end.
    EffectComponent* empty = manager->Play(Settings("Nothing", 0, LoopType::Effect, PickType::Random));
    ASSERT_NE(empty, nullptr);
    Frames(3);
    EXPECT_TRUE(empty->IsRunning());
}

TEST_F(EffectComponentTest, ALoopingCarrierHoldsOneInstanceAtATime)
{
    // The clips last the fixture's default of 0.5 s, so the 120 steps of 0.05 s below, 6 s in all,
    // leave room for many changes of instance.
    EffectSettings* settings = Settings("Loop", 2, LoopType::Sequence, PickType::Disabled, Shows::Animation);
    EffectComponent* carrier = manager->Play(settings);
    ASSERT_NE(carrier, nullptr);
    Engine::SceneObject* first = carrier->CurrentInstance();
    ASSERT_NE(first, nullptr);
    bool sawSecond = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step(0.05f);
        ASSERT_LE(carrier->sceneObject()->transform()->childCount(), 1) << "frame " << frame;
        // Keeps the child count from passing trivially: the loop must really have moved on to
        // another instance.
        sawSecond = sawSecond || carrier->CurrentInstance() != first;
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_TRUE(carrier->IsRunning());
}

TEST_F(EffectComponentTest, PauseHoldsThePlaybackAndContinueResumesIt)
{
    EffectSettings* settings = Settings("Hold", 2, LoopType::SequenceOnce);
    EffectComponent* carrier = manager->Play(settings);
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(carrier->Pause());
    EXPECT_FALSE(carrier->Pause());
    EXPECT_FALSE(carrier->IsPlaying());
    // Without the pause, two frames would be enough to play both entries to their end.
    Frames(5);
    EXPECT_EQ(Shown(carrier), "e0");
    EXPECT_TRUE(carrier->Continue());
    EXPECT_FALSE(carrier->Continue());
    Step();
    EXPECT_EQ(Shown(carrier), "e1");
}

TEST_F(EffectComponentTest, ASecondPlayOfOneCarrierIsNotEndedByTheFirstOnesJob)
{
    EffectSettings* slow = Settings("Slow", 1, LoopType::None);
    slow->useTimeout = true;
    slow->time = 0.5f;
    EffectSettings* fast = Settings("Fast", 1, LoopType::None);
    fast->useTimeout = true;
    fast->time = 5.0f;
    EffectComponent* carrier = Carrier();
    int completions = 0;
    carrier->Play(slow, [&](EffectComponent*) { ++completions; });
    carrier->Play(fast, [&](EffectComponent*) { ++completions; });
    // 60 steps of 0.05 s make 3 s, past the 0.5 s of the first play and short of the 5 s of the
    // second. The counter staying at 0 also shows that the replaced play does not report a
    // completion.
    Frames(60, 0.05f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(carrier->CurrentEffectSettings(), fast);
    EXPECT_TRUE(carrier->IsRunning());
}

} // namespace
