#include "engine/core/owned_callback.h"

#include "engine/core/scene_object.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

using Trace = std::vector<std::string>;
using OwnedCallbackTest = TestSupport::EngineTest;

// An earlier handler that destroys a later handler's owner: the later one must not run in
// that same call, though the call runs over the list as it was when it began.
TEST_F(OwnedCallbackTest, AnOwnerDestroyedDuringACallIsNotCalledInIt)
{
    Callback<void(int)> callback;
    Trace trace;
    SceneObject* killer = SceneObject::Create("Killer");
    SceneObject* victim = SceneObject::Create("Victim");
    AddOwned(callback, killer, "Kill", [&](int) {
        trace.push_back("kill");
        Object::DestroyImmediate(victim);
    });
    AddOwned(callback, victim, "Hear", [&](int) { trace.push_back("victim"); });

    callback.Invoke(1);
    EXPECT_EQ(trace, Trace{"kill"});
    EXPECT_EQ(callback.Count(), 1u);
}

TEST_F(OwnedCallbackTest, TheOwnedKeyTakesOffExactlyThatOwnersMember)
{
    Callback<void()> callback;
    Trace trace;
    SceneObject* owner = SceneObject::Create("Owner");
    SceneObject* other = SceneObject::Create("Other");
    AddOwned(callback, owner, "A", [&] { trace.push_back("owner A"); });
    AddOwned(callback, owner, "B", [&] { trace.push_back("owner B"); });
    AddOwned(callback, other, "A", [&] { trace.push_back("other A"); });

    EXPECT_TRUE(callback.Remove(OwnedKey(owner, "A")));
    EXPECT_FALSE(callback.Remove(OwnedKey(owner, "A")));
    callback.Invoke();
    EXPECT_EQ(trace, (Trace{"owner B", "other A"}));
}

} // namespace
} // namespace Engine
