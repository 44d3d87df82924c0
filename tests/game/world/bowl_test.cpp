/*
 * Checks that a bowl's use effect and its sound start and stop together, without doubles.
 * PlayUseEffect takes the effect from a pool and starts the looping sound, or ends both. The tests
 * observe the result from outside, through the box's children and the playing audio sources, and
 * let frames pass where the sound needs them.
 */
#include "game/world/bowl.h"

#include "device/audio/audio_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "foundation/pools/scene_object_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// A bowl in a box at (1, 0, 2), with a steam effect and a looping slurp.
class BowlTest : public AudioTests::AudioTest {
protected:
    void SetUp() override
    {
        // Another suite's quit may have left the flag up; the pool and the sound refuse work then.
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
        manager = Qor::Audio::AudioManager::Instance();
        box = SceneObject::Create("Box");
        SceneObject* bowlObject = SceneObject::Create("Bowl");
        // The box stays at the origin, so the bowl's local (1, 0, 2) is also its world position,
        // which the first test compares.
        bowlObject->SetParent(box, false);
        bowlObject->transform()->SetLocalPosition({1, 0, 2});
        bowl = bowlObject->AddComponent<Mewsly::Bowl>();

        steam = SceneObject::Create("Steam");
        // Far from the bowl, so an effect that was not moved would show in the position check. The
        // template has no parent and so is not counted among the shown effects.
        steam->transform()->SetPosition({0, -50, 0});
        steam->AddComponent<Engine::ParticleSystem>();
        bowl->useEffectTemplate = steam;
        // The sound loops, so it does not end by itself and silence later proves that it was
        // stopped.
        manager->GetCategory("Sfx")->audioObjects.emplace_back(Sound("Slurp", {"Slurp"}, Qor::Audio::LoopType::Clip));
        bowl->useSoundId = "Slurp";
    }

    // The effects shown beside the bowl.
    std::vector<SceneObject*> ShownEffects() const
    {
        // Only active children count, since an effect that was given back may remain under the box
        // switched off.
        std::vector<SceneObject*> shown;
        for (SceneObject* child : box->children())
            if (child->name() == "Steam" && child->activeSelf())
                shown.push_back(child);
        return shown;
    }
    std::vector<Engine::AudioSource*> Slurping() const
    {
        // Searches the whole runtime, so a second sound is found wherever its source sits.
        std::vector<Engine::AudioSource*> playing;
        for (Engine::AudioSource* source : Engine::Runtime::Current().FindObjectsOfType<Engine::AudioSource>())
            if (source->isPlaying() && source->clip && source->clip->name() == "Slurp")
                playing.push_back(source);
        return playing;
    }

    SceneObject* box = nullptr;
    SceneObject* steam = nullptr;
    Mewsly::Bowl* bowl = nullptr;
};

TEST_F(BowlTest, TheUseEffectStartsOnceBesideTheBowlAndGoesBackToThePool)
{
    bowl->PlayUseEffect(true);
    // The repeated call must add neither an effect nor a sound.
    bowl->PlayUseEffect(true);
    Frames(2, AudioTests::kFrame);
    const std::vector<SceneObject*> shown = ShownEffects();
    ASSERT_EQ(shown.size(), 1u) << "one effect, under the bowl's parent";
    EXPECT_EQ(shown[0]->transform()->position(), Vector3(1, 0, 2));
    EXPECT_TRUE(shown[0]->GetComponent<Engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(Slurping().size(), 1u) << "one use sound";
    EXPECT_TRUE(bowl->IsPlayingUseEffect());

    bowl->PlayUseEffect(false);
    EXPECT_FALSE(bowl->IsPlayingUseEffect());
    EXPECT_TRUE(ShownEffects().empty());
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(shown[0]));
    // The effect is gone at once, but the sound is given a few frames to end.
    Frames(8, AudioTests::kFrame);
    EXPECT_TRUE(Slurping().empty());
    bowl->PlayUseEffect(false);
    EXPECT_TRUE(Slurping().empty()) << "switching off twice is harmless";

    bowl->PlayUseEffect(true);
    Frames(2, AudioTests::kFrame);
    // Compares pointers, so a newly made effect would fail.
    EXPECT_EQ(ShownEffects(), shown) << "the pooled instance serves again";
    EXPECT_EQ(Slurping().size(), 1u);
}

TEST_F(BowlTest, AnEffectThePoolTookBackIsShownAgain)
{
    bowl->PlayUseEffect(true);
    SceneObject* effect = ShownEffects().at(0);
    // Takes the effect away without telling the bowl, which still counts as playing. The next call
    // must bring the same instance back and leave the sound alone.
    Qor::SceneObjectPool::ReturnToPool(effect);
    bowl->PlayUseEffect(true);
    EXPECT_EQ(ShownEffects(), std::vector<SceneObject*>{effect});
    EXPECT_EQ(Slurping().size(), 1u) << "the running sound is kept";
}

} // namespace
