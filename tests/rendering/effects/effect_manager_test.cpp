/*
 * Follows playbacks from the manager's side: the limit per settings asset, the lookup by name, the
 * placing of carriers and their way back to the pool. The usual path is Play, some frames, then
 * InPool together with PlaybackCount, because the return of a carrier and the lowering of its
 * counter have to agree. A playback ends here by running out, by Stop or by the destruction of the
 * parent, and each of these ways must lower the counter once. Play returns null when it refuses a
 * request, but throws when the game is not running.
 */
#include "effect_fixture.h"

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/singletons/exceptions.h"

using namespace EffectTests;

namespace {

class EffectManagerTest : public EffectTest {};

TEST_F(EffectManagerTest, ALimitOfTwoRefusesAThirdPlaybackUntilOneHasBeenGivenBack)
{
    EffectSettings* settings = Settings("Sparkle", 1, LoopType::None);
    settings->maxSimultaneousPlaybacks = 2;
    settings->useTimeout = true;
    settings->time = 0.5f;
    settings->effects[0].delay = 0.25f; // the second ends later than the first

    EffectComponent* first = manager->Play("Sparkle");
    // The first playback ends at 0.25 + 0.5 = 0.75 s and the second at 1 + 0.5 = 1.5 s, so the
    // look at 1 s falls between them. This needs the first playback to keep the delay it was
    // started with although the settings change here.
    settings->effects[0].delay = 1.0f;
    EffectComponent* second = manager->Play("Sparkle");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->Play("Sparkle"), nullptr);

    Frames(20, 0.05f); // 1 s: the first has ended, the second still plays
    EXPECT_TRUE(InPool(first));
    EXPECT_FALSE(InPool(second));
    EXPECT_EQ(manager->PlaybackCount(settings), 1);
    // One place was freed, so one playback gets in and the next is refused again.
    EXPECT_NE(manager->Play("Sparkle"), nullptr);
    EXPECT_EQ(manager->Play("Sparkle"), nullptr);
}

TEST_F(EffectManagerTest, AnUnknownNameOrNoSettingsPlaysNothing)
{
    Settings("Sparkle", 1, LoopType::None);
    EXPECT_EQ(manager->Play("Sparkles"), nullptr);
    // Play can also be called with a name, so the cast says which overload is meant.
    EXPECT_EQ(manager->Play(static_cast<EffectSettings*>(nullptr)), nullptr);
}

TEST_F(EffectManagerTest, TheLastSettingsAssetOfADuplicateNameWins)
{
    Settings("Puff", 1, LoopType::None);
    EffectSettings* later = Settings("Puff", 1, LoopType::None);
    EffectSettings* found = nullptr;
    ASSERT_TRUE(manager->TryGetAsset("Puff", found));
    EXPECT_EQ(found, later);
}

TEST_F(EffectManagerTest, ACarrierGoesUnderTheRootAtLocalZeroUnlessAPoseIsGiven)
{
    EffectSettings* settings = Settings("Glow", 1, LoopType::None);
    settings->useTimeout = true;
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // Away from the origin, so that a world position and a local one give different results below.
    parent->transform()->SetPosition({5, 0, 0});

    EffectComponent* plain = manager->Play("Glow");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->sceneObject()->transform()->parent(), manager->Root()->transform());
    EXPECT_EQ(plain->sceneObject()->transform()->localPosition(), Engine::Vector3::zero);

    EffectComponent* placed = manager->Play("Glow", parent, Engine::Vector3{1, 2, 3});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->sceneObject()->transform()->parent(), parent->transform());
    // The pose is a world position. Taken as a local one under the parent at x = 5, it would come
    // out as (6, 2, 3).
    EXPECT_EQ(placed->sceneObject()->transform()->position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(placed->sceneObject()->transform()->localScale(), Engine::Vector3::one);
}

TEST_F(EffectManagerTest, TheCarrierTemplateIsMadeOnceWithThirtyTwoPooledInstances)
{
    manager->Initialize();
    Engine::SceneObject* carrierTemplate = manager->DefaultTemplate();
    ASSERT_NE(carrierTemplate, nullptr);
    EXPECT_EQ(carrierTemplate->name(), "_EffectInstance");
    EXPECT_EQ(manager->Root()->name(), "_EffectManager");
    // A second call has to keep the template. If it filled the pool again, the count below would
    // come out too high.
    manager->Initialize();
    EXPECT_EQ(manager->DefaultTemplate(), carrierTemplate);

    int pooled = 0;
    Engine::Transform* pool = Qor::SceneObjectPool::Instance()->sceneObject()->transform();
    for (int i = 0; i < pool->childCount(); ++i)
        pooled += pool->GetChild(i)->sceneObject()->name() == "_EffectInstance" ? 1 : 0;
    EXPECT_EQ(pooled, EffectManager::CarrierInstances);
}

TEST_F(EffectManagerTest, AStopDuringTheDelayGivesTheCarrierBackAndLowersTheCounterOnce)
{
    EffectSettings* settings = Settings("Slow", 1, LoopType::None, PickType::Disabled, Shows::Particles);
    settings->maxSimultaneousPlaybacks = 2;
    settings->effects[0].delay = 1.0f;
    // Long enough for the second playback to outlive the test: it lasts at least 1 + 2 = 3 s, and
    // only 1.5 s are stepped. The count of 1 checked below is therefore that playback.
    settings->effects[0].effectTemplate->GetComponent<Engine::ParticleSystem>()->duration = 2.0f;
    EffectComponent* stopped = manager->Play("Slow");
    ASSERT_NE(manager->Play("Slow"), nullptr);
    ASSERT_NE(stopped, nullptr);
    Frames(5, 0.1f);

    EXPECT_TRUE(stopped->Stop());
    EXPECT_FALSE(stopped->Stop());
    // The counter goes down with Stop itself, before any further frame. It is checked again after
    // the carrier's return, because lowering it there a second time would give 0 and open a place
    // too many.
    EXPECT_EQ(manager->PlaybackCount(settings), 1);
    Frames(10, 0.1f); // past the delay: the killed job ends and the carrier goes back
    EXPECT_TRUE(InPool(stopped));
    EXPECT_EQ(manager->PlaybackCount(settings), 1);
    EXPECT_NE(manager->Play("Slow"), nullptr);
    EXPECT_EQ(manager->Play("Slow"), nullptr);
}

TEST_F(EffectManagerTest, ACarrierGivenBackRaisesOnRecycledOnceAndKeepsNothingOfItsPlayback)
{
    EffectSettings* settings = Settings("Burst", 1, LoopType::None, PickType::Disabled, Shows::Particles);
    EffectComponent* carrier = manager->Play("Burst");
    ASSERT_NE(carrier, nullptr);
    int recycled = 0;
    carrier->OnRecycled.Add([&](EffectComponent*) { ++recycled; });
    Engine::SceneObject* instance = carrier->CurrentInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform()->parent(), carrier->sceneObject()->transform());

    // 3 s, well past the 0.5 s duration and 0.1 s lifetime of the particles, so the playback runs
    // out by itself.
    Frames(60, 0.05f);
    ASSERT_TRUE(InPool(carrier));
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(manager->PlaybackCount(settings), 0);
    EXPECT_FALSE(carrier->IsRunning());
    EXPECT_FALSE(carrier->IsPaused());
    EXPECT_FALSE(carrier->CurrentEffect().has_value());
    EXPECT_EQ(carrier->CurrentEffectSettings(), nullptr);
    EXPECT_EQ(carrier->CurrentInstance(), nullptr);
    EXPECT_EQ(carrier->sceneObject()->transform()->childCount(), 0);
    // The instance goes back to the pool separately from its carrier, which is why the carrier has
    // no child left.
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(instance));

    // Reused, the carrier shows only the new playback; the old handler is gone.
    EffectSettings* other = Settings("Other", 1, LoopType::None, PickType::Disabled, Shows::Particles);
    EXPECT_EQ(manager->Play(other), carrier);
    EXPECT_EQ(carrier->CurrentEffectSettings(), other);
    EXPECT_EQ(carrier->sceneObject()->transform()->childCount(), 1);
    Frames(60, 0.05f);
    EXPECT_TRUE(InPool(carrier));
    EXPECT_EQ(recycled, 1);
}

// The parent's destruction stops the carrier first, so the carrier goes back to the pool
// before its parent is gone: it is reported stopped once and survives for the next playback.
TEST_F(EffectManagerTest, DestroyingTheParentStopsTheCarrierAndGivesItBack)
{
    // This loop type does not end by itself, so an ended playback can only come from the parent's
    // destruction.
    EffectSettings* settings = Settings("Held", 1, LoopType::Effect, PickType::Sequence, Shows::Particles);
    Engine::SceneObject* parent = Engine::SceneObject::Create("Cat");
    EffectComponent* carrier = manager->Play(settings, parent);
    ASSERT_NE(carrier, nullptr);
    int stopped = 0;
    int destroyed = 0;
    carrier->OnStopped.Add([&](EffectComponent*) { ++stopped; });
    carrier->OnDestroyed.Add([&](EffectComponent*) { ++destroyed; });

    Qor::Extensions::SceneObjectExtension::Destroy(parent);
    // Checked before any frame runs: the stop and the lowered counter belong to the Destroy call,
    // while the return to the pool is looked at only after three frames.
    EXPECT_FALSE(carrier->IsRunning());
    EXPECT_EQ(manager->PlaybackCount(settings), 0);
    Frames(3);
    EXPECT_EQ(stopped, 1);
    // An assertion rather than an expectation, because InPool reads through the carrier next.
    ASSERT_TRUE(Engine::IsAlive(carrier));
    EXPECT_TRUE(InPool(carrier));
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(manager->PlaybackCount(settings), 0);
    for (const auto& line : log_.Messages())
        EXPECT_EQ(line.type, Engine::LogType::Log) << line.message;
}

TEST_F(EffectManagerTest, PlayingNeedsTheRunningGame)
{
    Settings("Sparkle", 1, LoopType::None);
    // The name is registered before the mode changes, so the exceptions come from the mode and not
    // from a failed lookup, which would give null.
    Engine::ScopedPlayMode authoring(false, true);
    EXPECT_THROW(manager->Play("Sparkle"), Qor::PlayingOnlyException);
    EXPECT_THROW(manager->Initialize(), Qor::PlayingOnlyException);
}

} // namespace
