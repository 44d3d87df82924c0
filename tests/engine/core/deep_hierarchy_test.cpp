/*
 * Runs the hierarchy operations over one very deep parent chain that is built once and kept in
 * static members. The test components sit at the two ends, a Recorder on the leaf and a Counter on
 * the root, so a result seen at one end proves that the walk crossed the chain. Because the tests
 * share the chain, those that move it or switch it off put it back, and counters are judged
 * against earlier values or lower bounds.
 */
#include "test_components.h"

#include "engine/core/transform.h"

#include <gmock/gmock.h>

#include <memory>

using namespace Engine;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

// One chain of 100,000 objects, each one unit above its parent, shared by the suite: every
// walk over it (reads, activation, messages, lookups, copy, destroy, teardown) would
// overflow the stack if it recursed.
class DeepHierarchyTest : public ::testing::Test {
protected:
    static constexpr int kDepth = 100000;

    static void SetUpTestSuite()
    {
        // The log is created before the runtime and released after it, so it is still there while
        // the chain is torn down.
        log = std::make_unique<LogCapture>();
        runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
        SceneObject* previous = nullptr;
        for (int i = 0; i < kDepth; ++i) {
            SceneObject* o = SceneObject::Create("Link");
            // The object is still a root here, so this sets its world position. Keeping that
            // position while parenting leaves a local offset of i - (i - 1) = 1.
            o->transform()->SetPosition({0, static_cast<float>(i), 0});
            if (previous)
                o->SetParent(previous); // keeps the world position
            else
                root = o;
            previous = o;
        }
        leaf = previous;
        leafRecorder = leaf->AddComponent<Recorder>();
        rootCounter = root->AddComponent<Counter>();
    }

    static void TearDownTestSuite()
    {
        runtime.reset(); // tears the chain down
        log.reset();
    }

    // The journal is shared too, and may hold entries from building the chain or from an earlier
    // test.
    void SetUp() override { Journal().clear(); }

    static inline std::unique_ptr<LogCapture> log;
    static inline std::unique_ptr<Runtime> runtime;
    static inline SceneObject* root = nullptr;
    static inline SceneObject* leaf = nullptr;
    static inline Recorder* leafRecorder = nullptr;
    static inline Counter* rootCounter = nullptr;
};

TEST_F(DeepHierarchyTest, TheLeafsWorldPositionFollowsTheRoot)
{
    EXPECT_EQ(leaf->transform()->localPosition(), Vector3(0, 1, 0));
    // The expected height is 99999, a whole number that a float holds exactly.
    EXPECT_FLOAT_EQ(leaf->transform()->position().y, static_cast<float>(kDepth - 1));
    root->transform()->SetPosition({3, 0, 0});
    // The leaf was read just before the root moved, so a world position kept from that read would
    // still give x = 0.
    EXPECT_FLOAT_EQ(leaf->transform()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(leaf->transform()->lossyScale().x, 1.0f);
    root->transform()->SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(leaf->transform()->position().x, 0.0f);
}

TEST_F(DeepHierarchyTest, SwitchingTheRootOffAndOnReachesTheLeaf)
{
    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // One switch off and on must reach the leaf once each way, with no repeats from the many
    // levels between.
    EXPECT_THAT(Journal(), ElementsAre("R.OnDisable", "R.OnEnable"));
    runtime->Step(1.0f / 60.0f);
    // A lower bound, because frames stepped by other tests may already have raised the counter.
    EXPECT_GE(rootCounter->updates, 1);
}

TEST_F(DeepHierarchyTest, MessagesCrossTheWholeChain)
{
    // The recorder keeps its count from test to test, so only the increase is checked.
    const int before = leafRecorder->received;
    root->BroadcastMessage("Ping");
    EXPECT_EQ(leafRecorder->received, before + 1);
    leaf->SendMessageUpwards("Say", std::string("up"));
    EXPECT_EQ(leafRecorder->lastText, "up");
}

TEST_F(DeepHierarchyTest, LookupsWalkTheWholeChain)
{
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leafRecorder);
    // One match in the whole chain also shows that the leaf is not collected twice.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), rootCounter);
    EXPECT_EQ(leaf->root(), root);
    EXPECT_TRUE(leaf->IsChildOf(root));
}

TEST_F(DeepHierarchyTest, TheChainCopiesAndItsCopyIsDestroyed)
{
    SceneObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    Recorder* copiedLeaf = copy->GetComponentInChildren<Recorder>();
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_FLOAT_EQ(copiedLeaf->transform()->position().y, static_cast<float>(kDepth - 1));
    Handle<Recorder> handle(copiedLeaf);
    // Drops the entries written while copying, so those checked below come from the destruction.
    Journal().clear();
    Object::Destroy(copy);
    runtime->Step(1.0f / 60.0f);
    EXPECT_FALSE(handle);
    // A superset is asked for because the step may also add entries from the leaf's own recorder.
    EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"R.OnDisable", "R.OnDestroy"}));
    EXPECT_TRUE(leafRecorder->IsAlive()) << "the original stays";
}

} // namespace
