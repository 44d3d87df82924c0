/*
 * Tests the audio manager through its static calls and through the handles they return, reading
 * volumes and mutes from the players' sources. Time moves in quarter-second frames, so fades and
 * ducking can be compared value by value. Settings go through PlayerPrefs; the restart tests put
 * these in a file so that they outlast the runtime that wrote them.
 */
#include "audio_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflection/json_fields.h"
#include "foundation/jobs/coroutine.h"

#include <filesystem>
#include <set>
#include <unistd.h>

using namespace Qor::Audio;
using Engine::AnimationCurve;
using Engine::PlayerPrefs;

namespace AudioTests {
namespace {

using AudioManagerTest = AudioTest;

TEST_F(AudioManagerTest, CategorySettingsAreStoredAndCombined)
{
    // An assertion, because the next lines index both entries.
    ASSERT_EQ(manager->Categories().size(), 2u);
    EXPECT_EQ(manager->Categories()[0]->Name(), "Music");
    EXPECT_EQ(manager->Categories()[1]->Name(), "Sfx");
    EXPECT_FALSE(manager->AddCategory("Music"));

    int volumeEvents = 0;
    const auto token = AudioManager::OnVolumeChanged.Subscribe([&](AudioObjectCategory*) { ++volumeEvents; });
    AudioManager::SetVolume("Sfx", 0.5f);
    EXPECT_EQ(volumeEvents, 1);
    // The key is a fixed prefix followed by the category's name.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AudioCategoryVolumeSfx"), 0.5f);
    AudioManager::Mute("Sfx", true);
    EXPECT_EQ(PlayerPrefs::GetInt("AudioCategoryIsMutedSfx"), 1);

    // The combined volume is the product of the stored 0.5, the category's own 0.8 and the ducking
    // 0.5, which is 0.2; with false the stored 0.5 comes back alone.
    manager->GetCategory("Sfx")->volume = 0.8f;
    manager->DuckCategory("Sfx", 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::GetVolume("Sfx", true), 0.2f);
    EXPECT_FLOAT_EQ(AudioManager::GetVolume("Sfx", false), 0.5f);

    AudioManager::SetVolume("Voices", 0.1f);
    AudioManager::Mute("Voices", true);
    EXPECT_EQ(volumeEvents, 1) << "an unknown category is ignored";
    EXPECT_FALSE(AudioManager::GetIsMuted("Voices"));
    // An unknown category reads as silent, not as full volume.
    EXPECT_EQ(AudioManager::GetVolume("Voices", true), 0.0f);
}

class AudioRestartTest : public AudioTest {
protected:
    // The process id keeps test processes running side by side from sharing one file.
    AudioRestartTest() : file(std::filesystem::temp_directory_path() / ("mewsly-audio-" + std::to_string(getpid()) + ".sqlite"))
    {
        // A file left by an earlier process with the same id would bring in old settings.
        std::filesystem::remove(file);
        PlayerPrefs::SetStorePath(file);
        // The base fixture already made a runtime and a manager before the path changed, so both
        // are made anew on the file.
        Restart();
    }
    ~AudioRestartTest() override
    {
        // The runtime goes before its file does, and the path returns to memory so that later
        // tests in this process do not use the file.
        runtime_.reset();
        PlayerPrefs::SetStorePath(Engine::PreferenceStore::InMemory);
        std::filesystem::remove(file);
    }

    void Restart()
    {
        // Ends the old runtime before the new one is built; the assignment alone would have both
        // alive for a while. The manager belongs to the runtime and is fetched again after it.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        manager = AudioManager::Instance();
    }

    std::filesystem::path file;
};

TEST_F(AudioRestartTest, MuteReachesPlayingMusicAndOutlivesARestart)
{
    const auto music = AudioManager::Play(Sound("Day", {"Day"}, LoopType::Clip, CategoryType::Music));
    const auto effect = AudioManager::Play(Sound("Purr", {"Purr"}, LoopType::Clip));
    AudioManager::Mute("Music", true);
    AudioManager::SetVolume("Sfx", 0.5f);
    EXPECT_TRUE(music.Get()->audioSource()->mute) << "a playing player follows at once";
    EXPECT_FALSE(effect.Get()->audioSource()->mute);
    EXPECT_FLOAT_EQ(SourceVolume(effect), 0.5f);

    // The handles from before belong to the ended runtime and are not used from here on.
    Restart();
    EXPECT_TRUE(AudioManager::GetIsMuted("Music"));
    EXPECT_FLOAT_EQ(AudioManager::GetVolume("Sfx", false), 0.5f);
    const auto next = AudioManager::Play(Sound("Night", {"Night"}, LoopType::Clip, CategoryType::Music));
    EXPECT_TRUE(next.Get()->audioSource()->mute) << "new music starts muted";
}

TEST_F(AudioManagerTest, PlaybackLimitCountsLivePlayers)
{
    auto* purr = Sound("Purr", {"Purr"}, LoopType::Clip);
    purr->maxSimultaneousPlaybacks = 2;
    const auto first = AudioManager::Play(purr);
    const auto second = AudioManager::Play(purr);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(AudioManager::Play(purr)) << "the third while two are live";
    EXPECT_TRUE(first.Stop(true));
    EXPECT_TRUE(AudioManager::Play(purr)) << "a stop frees the place at once";

    auto* tick = Sound("Tick", {"Tick"}, LoopType::Clip);
    std::set<AudioObjectComponent*> players;
    // One more than the prepared players, on top of the two purrs still live. The set counts
    // distinct pointers, so a player handed out twice would lower its size.
    for (int i = 0; i < 33; ++i)
        players.insert(AudioManager::Play(tick).Get());
    EXPECT_EQ(players.size(), 33u) << "no limit: the pool grows beyond its 32 prepared players";
    EXPECT_FALSE(players.contains(nullptr));

    AudioManager::StopCategory("Sfx", true);
    // Stopped players stay in the pool, so the pointers can still be read.
    for (AudioObjectComponent* player : players)
        EXPECT_FALSE(player->IsRunning());
    EXPECT_TRUE(AudioManager::Play(purr) && AudioManager::Play(purr)) << "stopping released every place";
}

TEST_F(AudioManagerTest, DuckingScalesEveryPlayerOfTheCategory)
{
    const auto day = AudioManager::Play(Sound("Day", {"Day"}, LoopType::Clip, CategoryType::Music));
    // Ducking to a plain number takes effect within the call, without a step.
    manager->DuckCategory("Music", 0.0f);
    EXPECT_EQ(SourceVolume(day), 0.0f);
    const auto night = AudioManager::Play(Sound("Night", {"Night"}, LoopType::Clip, CategoryType::Music));
    EXPECT_EQ(SourceVolume(night), 0.0f) << "a player started while ducked starts silent";
    manager->DuckCategory("Music", 1.0f);
    EXPECT_EQ(SourceVolume(day), 1.0f);
    EXPECT_EQ(SourceVolume(night), 1.0f);

    // Down along one curve, held for a second, and up along the other; a value a frame,
    // the first one frame delta after 0.
    Step(kFrame);
    manager->DuckCategory("Music", AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f),
                          AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(SourceVolume(day), 0.5f);
    // The first 0 is the end of the way down, the next four are the held second, then 0.5 and 1
    // lead back up and the volume stays there.
    const float expected[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f};
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        Step(kFrame);
        EXPECT_FLOAT_EQ(manager->GetCategory("Music")->DuckingVolume(), expected[frame]) << "frame " << frame;
        EXPECT_FLOAT_EQ(SourceVolume(day), expected[frame]) << "frame " << frame;
    }
}

TEST_F(AudioManagerTest, CrossFadeMusicFadesTheOldOutAndTheNewIn)
{
    // Four frames make a clip of one second.
    auto* dayMusic = Sound("Day", {"Day"}, LoopType::Clip, CategoryType::Music, 4);
    dayMusic->audioClips[0].fadeOut = 2.0f; // longer than its one-second clip: the fade lasts the clip
    auto* nightMusic = Sound("Night", {"Night"}, LoopType::Clip, CategoryType::Music, 8);
    nightMusic->audioClips[0].fadeIn = 1.0f;
    const auto day = AudioManager::Play(dayMusic);
    Step(kFrame);

    const auto night = AudioManager::CrossFadeMusic(nightMusic);
    ASSERT_TRUE(night);
    // The call itself moves neither volume; the fades advance with the frames.
    EXPECT_EQ(SourceVolume(day), 1.0f);
    EXPECT_EQ(SourceVolume(night), 0.0f);
    // A quarter per frame on both sides. A fade of the full two seconds would have left the old
    // music at 0.875 after the first frame.
    const std::pair<float, float> expected[] = {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}};
    for (const auto& [oldVolume, newVolume] : expected) {
        Step(kFrame);
        EXPECT_FLOAT_EQ(SourceVolume(day), oldVolume);
        EXPECT_FLOAT_EQ(SourceVolume(night), newVolume);
    }
    Step(kFrame);
    EXPECT_FLOAT_EQ(SourceVolume(night), 1.0f);
    EXPECT_FALSE(day) << "the old music stopped at the end of its fade and went back to the pool";
    EXPECT_TRUE(night.IsPlaying());

    EXPECT_FALSE(AudioManager::CrossFadeMusic(nullptr));
    // The clip loops, so the music would not have ended by itself.
    Frames(2, kFrame);
    EXPECT_FALSE(night) << "without new music the old one just stops";
}

TEST_F(AudioManagerTest, OneShotsHoldTheirPlaceForTheirTime)
{
    // Half a second long, so a one-shot keeps its place for two frames.
    Engine::AudioClip* meow = Clip("Meow", 2);
    const auto oneShots = [] {
        int count = 0;
        // The backend's list keeps growing over the test, hence the total of 2 * round.
        for (const auto& event : backend().events())
            count += event.kind == Engine::SilentAudioBackend::Kind::OneShot;
        return count;
    };
    // A limit of 1 lets a second play in while one is counted (the count may reach the
    // limit), and a third waits. A play that was refused gives back no place.
    for (int round = 1; round <= 2; ++round) {
        // The coroutines run up to their first wait when created, so the sounds can be counted
        // without a step.
        for (int i = 0; i < 3; ++i)
            Qor::Coroutine::Create(AudioManager::PlayOneShotInternal(meow, 1.0f, 1.0f, 1, 0.0f));
        EXPECT_EQ(oneShots(), 2 * round) << "round " << round;
        // Three frames outlast the two-frame clip and free both places. Had the refused play given
        // one back as well, the count would be one too low and the second round would let in
        // three.
        Frames(3, kFrame);
    }
}

TEST_F(AudioManagerTest, LookupByNameCachesMisses)
{
    // This failed search has to come first, as it is what records the name as not found.
    EXPECT_FALSE(AudioManager::Play("Hiss"));
    manager->GetCategory("Sfx")->audioObjects.emplace_back(Sound("Hiss", {"Hiss"}));
    EXPECT_FALSE(AudioManager::Play("Hiss")) << "a name not found once is not searched again";

    // This name was not asked for before, so a sound added late is still found.
    manager->GetCategory("Music")->audioObjects.emplace_back(Sound("Meow", {"Meow"}));
    EXPECT_TRUE(AudioManager::Play("Meow"));
}

using AuthoredAudioManagerTest = TestSupport::EngineTest;

// Built on the plain engine fixture, because AudioTest asks for the manager at construction and
// one would exist before the authored one.
TEST_F(AuthoredAudioManagerTest, AuthoredCategoriesComeBeforeTheBuiltInOnes)
{
    // Created inactive, so that the fields are filled in before the component starts.
    Engine::SceneObject* object = Engine::SceneObject::Create("Audio", nullptr, false);
    auto* authored = object->AddComponent<AudioManager>();
    ASSERT_TRUE(Engine::Reflection::ReadFields(
        *authored, nlohmann::json::parse(R"({"categories": [{"name": "Voices", "volume": 0.5}, {"name": "Sfx"}]})"), {}));
    object->SetActive(true);
    ASSERT_EQ(AudioManager::Instance(), authored);
    std::vector<std::string> names;
    for (const auto& category : authored->Categories())
        names.push_back(category->Name());
    // The authored Sfx stands in for the built-in one, so Music is the single category added, at
    // the end.
    EXPECT_EQ(names, (std::vector<std::string>{"Voices", "Sfx", "Music"}));
    EXPECT_FLOAT_EQ(AudioManager::GetVolume("Voices", true), 0.5f);
}

} // namespace
} // namespace AudioTests
