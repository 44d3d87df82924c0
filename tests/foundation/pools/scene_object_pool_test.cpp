/*
 * Follows a coin through SceneObjectPool: Instantiate hands out a free instance or copies the
 * template, and ReturnToPool resets it, deactivates it and stores it beneath the pool object until
 * its name is asked for again. Entries are found by object name, so a copy has to keep the name of
 * its template. The fixture builds the template, with a Listener that writes the messages it hears
 * to the shared journal. Where an object may die, a Handle shows whether it is still alive.
 */
#include "foundation/pools/pool_particle_system.h"
#include "foundation/pools/scene_object_pool.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/scene_test_components.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::SceneObjectPool;
using SceneTests::Listener;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

class SceneObjectPoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The journal is shared between tests, so lines from an earlier one must go first.
        Journal().clear();
        prefab = SceneObject::Create("Coin");
        // Position and scale differ from the usual defaults, so a reset to the template can be
        // told from a reset to zero and one.
        prefab->transform()->SetPosition({1, 2, 3});
        prefab->transform()->SetLocalScale({2, 2, 2});
        prefab->SetHideFlags(HideInHierarchy);
        listener = prefab->AddComponent<Listener>();
        listener->label = "Coin";
    }

    static SceneObject* PoolObject() { return SceneObjectPool::Instance()->sceneObject(); }

    SceneObject* prefab = nullptr;
    Listener* listener = nullptr;
};

TEST_F(SceneObjectPoolTest, ARoundTripReusesTheInstanceAtItsTemplatesPlacementAndWakesItAgain)
{
    SceneObject* parent = SceneObject::Create("Shelf");
    // Only the position is overridden; scale, name and hide flags come from the template.
    SceneObject* coin = SceneObjectPool::Instantiate(prefab, parent, Vector3(7, 0, 0));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(coin->parent(), parent);
    EXPECT_EQ(coin->hideFlags(), HideInHierarchy);
    EXPECT_EQ(coin->transform()->position(), Vector3(7, 0, 0));
    EXPECT_EQ(coin->transform()->localScale(), Vector3(2, 2, 2));
    auto* state = coin->GetComponent<Listener>();
    EXPECT_EQ(state->awakes, 1);

    int returned = 0;
    // Counts only calls that pass this very coin. The id is needed later to take the callback off
    // again.
    const auto id = SceneObjectPool::RegisterOnReturned(coin, [&](SceneObject* o) { returned += o == coin; });
    // Spoils the placement, so that the checks after the return prove it was restored.
    coin->transform()->SetPosition({9, 9, 9});
    coin->transform()->SetLocalScale({5, 5, 5});
    EXPECT_TRUE(SceneObjectPool::ReturnToPool(coin));
    EXPECT_THAT(Journal(), ElementsAre("Coin.OnReturnedToPool"));
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->parent(), PoolObject());
    EXPECT_EQ(coin->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(coin->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(SceneObjectPool::Contains(coin));

    Step();
    // Read after the step, so that the check below measures only the start that the reuse adds. No
    // step follows Instantiate, so the start has to happen inside that call.
    const int startsBefore = state->starts;
    // The name alone suffices once the first Instantiate has registered the template.
    EXPECT_EQ(SceneObjectPool::Instantiate("Coin", nullptr), coin);
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_FALSE(SceneObjectPool::Contains(coin));
    EXPECT_EQ(coin->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(state->awakes, 2);
    EXPECT_EQ(state->starts, startsBefore + 1);

    // The count stays at 1 after the next return only if the callback is really gone.
    SceneObjectPool::RemoveOnReturned(coin, id);
    SceneObjectPool::ReturnToPool(coin);
    EXPECT_EQ(returned, 1);
}

TEST_F(SceneObjectPoolTest, ASecondReturnResetsAgainButDoesNotPoolTwice)
{
    SceneObject* coin = SceneObjectPool::Instantiate(prefab);
    EXPECT_TRUE(SceneObjectPool::ReturnToPool(coin));
    // Moves the coin while it is already free; the second return has to undo this.
    coin->transform()->SetPosition({4, 4, 4});
    EXPECT_TRUE(SceneObjectPool::ReturnToPool(coin));
    EXPECT_EQ(coin->transform()->position(), Vector3(1, 2, 3));
    EXPECT_THAT(Journal(), ElementsAre("Coin.OnReturnedToPool", "Coin.OnReturnedToPool"));

    // Had the second return pushed the coin again, this call and the next would both hand it out.
    EXPECT_EQ(SceneObjectPool::Instantiate("Coin"), coin);
    SceneObject* fresh = SceneObjectPool::Instantiate("Coin");
    EXPECT_NE(fresh, coin);
    EXPECT_NE(fresh, prefab);
}

TEST_F(SceneObjectPoolTest, AnObjectWithoutEntryBecomesItsOwnTemplateAndIsCopiedOnceHandedOut)
{
    SceneObject* stray = SceneObject::Create("Stray");
    // No entry named Stray exists yet, so the return creates one with this object as its template.
    EXPECT_TRUE(SceneObjectPool::ReturnToPool(stray));
    EXPECT_EQ(SceneObjectPool::Instantiate("Stray"), stray);
    SceneObject* copy = SceneObjectPool::Instantiate("Stray"); // the stack is empty: a copy of the template
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stray);
    EXPECT_EQ(copy->name(), "Stray");

    SceneObject* unknown = SceneObject::Create("Unknown");
    EXPECT_FALSE(SceneObjectPool::Contains(unknown)); // registers an empty entry
    // Succeeds because the Contains call above made an entry from this object; a name without an
    // entry gives null, as Nobody does in the next test.
    EXPECT_NE(SceneObjectPool::Instantiate("Unknown"), nullptr);
}

TEST_F(SceneObjectPoolTest, NullTemplatesUnknownNamesAndDestroyedFreeInstances)
{
    EXPECT_EQ(SceneObjectPool::Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(SceneObjectPool::Instantiate("Nobody"), nullptr);
    EXPECT_FALSE(SceneObjectPool::ReturnToPool(nullptr));

    SceneObjectPool::RegisterObject(prefab, 2);
    SceneObject* first = SceneObjectPool::Instantiate("Coin");
    SceneObject* second = SceneObjectPool::Instantiate("Coin");
    SceneObjectPool::ReturnToPool(first);
    SceneObjectPool::ReturnToPool(second);
    // The stack holds first with second on top. The dead top has to be skipped, so the next call
    // gives first.
    Object::DestroyImmediate(second); // the top of the stack
    EXPECT_EQ(SceneObjectPool::Instantiate("Coin"), first);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(SceneObjectPoolTest, ReturningToAnEntryWhoseTemplateIsGoneDestroysTheObject)
{
    SceneObject* coin = SceneObjectPool::Instantiate(prefab);
    Object::DestroyImmediate(prefab);
    // The failed return destroys the object, so after the step only the handle may be asked about
    // it.
    Handle<SceneObject> kept(coin);
    EXPECT_FALSE(SceneObjectPool::ReturnToPool(coin));
    EXPECT_TRUE(log_.Contains(LogType::Error, "Tried to return SceneObject to pool without prefab: Coin"));
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(SceneObjectPoolTest, DuringShutdownNothingIsPooledOrDestroyed)
{
    SceneObject* coin = SceneObjectPool::Instantiate(prefab);
    // Set before the pool object dies, since the destruction of the pool would otherwise take the
    // coin along.
    Qor::CachedComponent::SetIsApplicationShuttingDown(true);
    EXPECT_FALSE(SceneObjectPool::ReturnToPool(coin));
    Object::DestroyImmediate(PoolObject());
    EXPECT_TRUE(IsAlive(coin));
    EXPECT_TRUE(coin->activeSelf());
    // Put back for the tests that follow, which need pooling to work.
    Qor::CachedComponent::SetIsApplicationShuttingDown(false);
}

TEST_F(SceneObjectPoolTest, ReturningStopsFreeRigidBodiesButNotKinematicOnes)
{
    SceneObject* coin = SceneObjectPool::Instantiate(prefab);
    auto* free = coin->AddComponent<Rigidbody>();
    SceneObject* child = SceneObject::Create("Hinge");
    child->SetParent(coin);
    auto* kinematic = child->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    // Both bodies start with the same speeds, so that a body left moving can be told from a
    // stopped one.
    free->velocity = kinematic->velocity = {1, 2, 3};
    free->angularVelocity = kinematic->angularVelocity = {4, 5, 6};
    SceneObjectPool::ReturnToPool(coin);
    EXPECT_EQ(free->velocity, Vector3::zero);
    EXPECT_EQ(free->angularVelocity, Vector3::zero);
    EXPECT_EQ(kinematic->velocity, Vector3(1, 2, 3));
}

TEST_F(SceneObjectPoolTest, ClearChildrenHandsBackEveryCarrierOfTheType)
{
    SceneObject* shelf = SceneObject::Create("Shelf");
    SceneObject* a = SceneObjectPool::Instantiate(prefab, shelf);
    SceneObject* b = SceneObjectPool::Instantiate(prefab, shelf);
    // Carries no Listener, so it is the one child left afterwards.
    SceneObject::Create("Label")->SetParent(shelf);
    Qor::Extensions::SceneObjectExtension::ClearChildren<Listener>(shelf, false);
    EXPECT_EQ(shelf->childCount(), 1);
    EXPECT_TRUE(SceneObjectPool::Contains(a));
    EXPECT_TRUE(SceneObjectPool::Contains(b));
}

TEST_F(SceneObjectPoolTest, DestroyingThePoolDestroysEveryInstanceOnce)
{
    SceneObjectPool::RegisterObject(prefab, 2);
    SceneObject* inUse = SceneObjectPool::Instantiate("Coin");
    SceneObject* freed = SceneObjectPool::Instantiate("Coin");
    // Lies under another parent but still belongs to the pool until RemoveFromPool lets it go.
    SceneObject* outside = SceneObjectPool::Instantiate("Coin", SceneObject::Create("Shelf"));
    SceneObjectPool::ReturnToPool(freed);
    std::vector<Handle<SceneObject>> instances{inUse, freed, outside};
    SceneObjectPool::RemoveFromPool(outside); // its user keeps it

    // Drops the line that returning freed has written, leaving just what the destruction sends.
    Journal().clear();
    Object::Destroy(PoolObject());
    Step();
    // The handles follow the order of the list above. The first object dies although it was handed
    // out; the third lives because it was removed from the pool.
    EXPECT_FALSE(instances[0]);
    EXPECT_FALSE(instances[1]);
    EXPECT_TRUE(instances[2]);
    // Only the active instance in use heard it; the pooled ones were inactive.
    EXPECT_THAT(Journal(), ElementsAre("Coin.OnParentBeingDestroyed(Coin)"));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

} // namespace
