/*
 * Plays sounds through AudioManager and checks which clips started, when a player returns to its
 * pool and what a handle may still control. Each test builds a sound, plays it, moves time with
 * Frames or Step, and then reads the backend's events, the handle and the source volume. Players
 * are pooled, so one component serves several playbacks in turn, and a handle turns false once its
 * own playback is over. The expected numbers rest on frames of 0.25 seconds: two of them bring a
 * source's time to 0.5.
 */
#include "audio_fixture.h"

#include "device/audio/audio_object_source.h"
#include "engine/core/scene_object.h"
#include "foundation/pools/scene_object_pool.h"

using namespace Qor::Audio;

namespace AudioTests {
namespace {

using AudioObjectComponentTest = AudioTest;

// One playback to run and what must have happened by its end. Starts fall on frames 0, 2, 4 and so
// on, so 7 frames of a repeating sound give four of them, at 0, 2, 4 and 6.
struct OrderCase {
    const char* name;
    LoopType loop;
    PickType pick;
    std::vector<const char*> entries;
    int frames;
    std::vector<std::string> expected; // the clips started, in order
    bool backInPool;
};

// Every entry lasts one frame, so each takes two: one to sound, one to notice its end.
TEST_F(AudioObjectComponentTest, LoopAndPickTypesPlayTheEntriesInOrder)
{
    // With SequenceLoopLast the last entry keeps sounding without a new start, so 12 frames add no
    // more clips and the player stays out of the pool. Four entries leave out C; a single entry
    // starts twice before it settles.
    const OrderCase cases[] = {
        {"None", LoopType::None, PickType::Disabled, {"A", "B", "C"}, 6, {"A"}, true},
        {"Clip with pick Disabled loops the first", LoopType::Clip, PickType::Disabled, {"A", "B"}, 6, {"A"}, false},
        {"Clip with pick Sequence", LoopType::Clip, PickType::Sequence, {"A", "B", "C"}, 7,
         {"A", "B", "C", "A"}, false},
        {"Clip with weights 1, 1, 1 picks the first", LoopType::Clip, PickType::Random, {"A", "B", "C"}, 5,
         {"A", "A", "A"}, false},
        {"Sequence starts again", LoopType::Sequence, PickType::Disabled, {"A", "B", "C"}, 9,
         {"A", "B", "C", "A", "B"}, false},
        {"SequenceLoopLast skips to the last", LoopType::SequenceLoopLast, PickType::Disabled,
         {"A", "B", "C", "D"}, 12, {"A", "B", "D"}, false},
        {"SequenceLoopLast with two", LoopType::SequenceLoopLast, PickType::Disabled, {"A", "B"}, 12, {"A", "B"}, false},
        {"SequenceLoopLast with one", LoopType::SequenceLoopLast, PickType::Disabled, {"A"}, 12, {"A", "A"}, false},
        {"SequenceOnce", LoopType::SequenceOnce, PickType::Disabled, {"A", "B", "C"}, 12, {"A", "B", "C"}, true},
    };
    for (const OrderCase& c : cases) {
        backend().ClearEvents();
        auto* sound = Sound(c.name, {}, c.loop);
        sound->pickClipType = c.pick;
        for (const char* entry : c.entries) {
            AudioObjectClip clip;
            clip.name = entry;
            clip.clip = Clip(entry);
            sound->audioClips.push_back(clip);
        }
        const auto player = AudioManager::Play(sound);
        Frames(c.frames, kFrame);
        EXPECT_EQ(backend().StartedClips(), c.expected) << c.name;
        EXPECT_EQ(!player, c.backInPool) << c.name;
        // A looping case would otherwise still be running during the next one; where the playback
        // has ended, the handle is stale and this does nothing.
        player.Destroy();
        Step(kFrame);
    }
}

// The first play takes index 0, A, and leaves the player's index at 1. The second sound has two
// entries, so 1 % 2 picks Y; an index kept by the sound would have given X.
TEST_F(AudioObjectComponentTest, SequencePickIndexBelongsToThePlayer)
{
    auto* sound = Sound("Steps", {"A", "B", "C"});
    sound->pickClipType = PickType::Sequence;
    const auto player = AudioManager::Play(sound);
    AudioObjectComponent* object = player.Get();
    Frames(2, kFrame);
    auto* other = Sound("Other", {"X", "Y"});
    other->pickClipType = PickType::Sequence;
    const auto reused = AudioManager::Play(other);
    ASSERT_EQ(reused.Get(), object) << "the pool hands the returned player out again";
    EXPECT_EQ(backend().StartedClips(), (std::vector<std::string>{"A", "Y"}))
        << "the recycled player goes on from its index, modulo the new entry count";
}

// The volume is read just as a clip starts, so a fading clip shows 0 and one without a fade shows
// 1. A starts at frame 0, B at frame 2 and A again at frame 4.
TEST_F(AudioObjectComponentTest, OnlyTheFirstEntryFadesIn)
{
    auto* sound = Sound("Walk", {"A", "B"}, LoopType::Sequence);
    for (auto& entry : sound->audioClips)
        entry.fadeIn = 0.5f;
    const auto player = AudioManager::Play(sound);
    EXPECT_EQ(SourceVolume(player), 0.0f) << "A fades in";
    Frames(2, kFrame);
    EXPECT_EQ(SourceVolume(player), 1.0f) << "B does not";
    Frames(2, kFrame);
    EXPECT_EQ(SourceVolume(player), 0.0f) << "A fades in again when the sequence starts over";
}

// Both handles lead to the same component, so a handle must also know which use of the player it
// belongs to. Otherwise the calls through blip would stop, pause, silence or destroy hum.
TEST_F(AudioObjectComponentTest, AStaleHandleSteersNothing)
{
    const auto blip = AudioManager::Play(Sound("Blip", {"Blip"}));
    AudioObjectComponent* player = blip.Get();
    ASSERT_NE(player, nullptr);
    Frames(2, kFrame);
    EXPECT_FALSE(blip) << "the player went back to the pool";

    const auto hum = AudioManager::Play(Sound("Hum", {"Hum"}, LoopType::Clip));
    ASSERT_EQ(hum.Get(), player) << "and now plays another sound";
    EXPECT_FALSE(blip.Stop(true));
    EXPECT_FALSE(blip.Pause());
    blip.ModifyVolume(0.0f);
    blip.Destroy();
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_EQ(SourceVolume(hum), 1.0f);

    // Taken back by someone else while its job runs, and handed out again at once: the
    // killed job of the earlier use reports its end later, and must not end the new one.
    Qor::SceneObjectPool::ReturnToPool(player->sceneObject());
    const auto purr = AudioManager::Play(Sound("Purr", {"Purr"}, LoopType::Clip));
    ASSERT_EQ(purr.Get(), player);
    Frames(2, kFrame);
    EXPECT_TRUE(purr.IsPlaying());
}

TEST_F(AudioObjectComponentTest, EntriesThatCannotStartEndThePlayback)
{
    auto* once = Sound("Thud", {"Thud"});
    // With a limit of one, a failed start that kept its place would make the second Play fail too.
    once->maxSimultaneousPlaybacks = 1;
    backend().SetFailsToStart(ClipOf(once, 0));
    EXPECT_FALSE(AudioManager::Play(once)) << "back in the pool before Play returns";
    backend().SetFailsToStart(ClipOf(once, 0), false);
    EXPECT_TRUE(AudioManager::Play(once)) << "and its place was given back";

    auto* broken = Sound("Broken", {"X", "Y"}, LoopType::Sequence);
    backend().SetFailsToStart(ClipOf(broken, 0));
    backend().SetFailsToStart(ClipOf(broken, 1));
    const auto looping = AudioManager::Play(broken);
    Frames(3, kFrame);
    EXPECT_FALSE(looping) << "an endless loop whose every clip fails stops instead of spinning";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "no clip of 'Broken' could be started"));

    // Weights 1 and 1 pick the failing X for every draw below 1: each failed pick waits a
    // frame instead of drawing again and again within one.
    auto* halfBroken = Sound("HalfBroken", {"X", "Y"}, LoopType::Clip);
    halfBroken->pickClipType = PickType::Random;
    backend().SetFailsToStart(ClipOf(halfBroken, 0));
    const auto survivor = AudioManager::Play(halfBroken);
    Frames(20, kFrame);
    EXPECT_TRUE(survivor) << "Y has not failed, so the playback goes on";

    // With weights of 0.5, draws in the upper half now reach Y, so twenty frames of retries give
    // it many chances to start.
    for (auto& entry : halfBroken->audioClips)
        entry.probability = 0.5f;
    Frames(20, kFrame);
    const auto started = backend().StartedClips();
    EXPECT_NE(std::ranges::find(started, "Y"), started.end());
}

TEST_F(AudioObjectComponentTest, PauseAndApplicationPause)
{
    // Four frames make a clip of one second, so the time of 0.5 below is its middle and not a
    // position after a wrap.
    const auto purr = AudioManager::Play(Sound("Purr", {"Purr"}, LoopType::Clip, CategoryType::Sfx, 4));
    EXPECT_TRUE(purr.Pause());
    EXPECT_FALSE(purr.Pause());
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    EXPECT_TRUE(purr.Get()->IsPaused()) << "the game's pause outlives the application's";
    EXPECT_TRUE(purr.Continue());
    EXPECT_FALSE(purr.Continue());

    Frames(2, kFrame);
    Engine::AudioSource* source = purr.Get()->audioSource();
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    runtime().SendApplicationPause(true);
    EXPECT_FALSE(source->isPlaying());
    // A running source would move on by 0.75 seconds here and wrap to 0.25; the unchanged 0.5
    // shows that it stood still.
    Frames(3, kFrame);
    runtime().SendApplicationPause(false);
    EXPECT_TRUE(purr.IsPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "resumes where the application paused";
}

// The fade lasts min(2.0, 0.5) = 0.5 seconds: the first frame leaves half the volume, the second
// ends the playback and runs the callback. The refused second Stop drops its callback, so the
// count is 1 and not 2.
TEST_F(AudioObjectComponentTest, StopFadesOverTheShorterOfFadeAndClip)
{
    auto* sound = Sound("Purr", {"Purr"}, LoopType::Clip, CategoryType::Sfx, 2);
    sound->audioClips[0].fadeOut = 2.0f;
    const auto purr = AudioManager::Play(sound);
    int stopped = 0;
    EXPECT_TRUE(purr.Stop(false, [&] { ++stopped; }));
    EXPECT_FALSE(purr.Stop(false, [&] { ++stopped; })) << "not running any more";
    Step(kFrame);
    EXPECT_FLOAT_EQ(SourceVolume(purr), 0.5f);
    Step(kFrame);
    EXPECT_EQ(stopped, 1) << "the half-second clip bounds the fade";
}

TEST_F(AudioObjectComponentTest, SourcePlaysThroughTheManager)
{
    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
    cat->transform()->SetPosition({3.0f, 0.0f, 1.0f});
    auto* attached = cat->AddComponent<AudioObjectSource>();
    // This flag decides the place: the player of a 3D source takes the cat's position, the other
    // one stays at the manager's.
    attached->threeD = true;
    attached->Play(Sound("Meow", {"Meow"}, LoopType::Clip));
    auto* detached = cat->AddComponent<AudioObjectSource>();
    detached->Play(Sound("Hiss", {"Hiss"}, LoopType::Clip));
    Step(kFrame);
    EXPECT_EQ(attached->CurrentAudio().Get()->transform()->position(), Engine::Vector3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(detached->CurrentAudio().Get()->transform()->position(), manager->transform()->position());

    attached->SetEnabled(false);
    EXPECT_TRUE(attached->CurrentAudio().Get()->IsPaused());
    attached->SetEnabled(true);
    EXPECT_TRUE(attached->CurrentAudio().IsPlaying());

    // Copied first because Stop empties CurrentAudio at once; the copy shows a frame later that
    // the player itself is gone too.
    const AudioObjectHandle player = attached->CurrentAudio();
    attached->Stop(true);
    EXPECT_FALSE(attached->CurrentAudio());
    Step(kFrame);
    EXPECT_FALSE(player);
}

} // namespace
} // namespace AudioTests
