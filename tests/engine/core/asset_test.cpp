/*
 * Checks data assets from creation to destruction, and loading them by name from the test content
 * folder with its type check, its cache and its references between assets. TuningAsset carries the
 * fields that are cloned or loaded and counts its own hooks, so the tests can see when these run.
 * The content root is a global setting, which the fixture changes for each test and then puts
 * back.
 */
#include "test_components.h"

#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/reflection/registration.h"

using namespace Engine;

namespace AssetTests {

class TuningAsset : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float speed = 1.0f;
    std::string label;
    Handle<SceneObject> owner;
    Handle<TuningAsset> other;
    // Not registered as a field. If cloning carried it over, the copy would show 2 after its own
    // hook and not 1.
    int enables = 0;
    // Static, so that it can still be read when the instance is gone. Nothing resets it, so a test
    // has to compare it with an earlier value.
    static inline int destroyed = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDestroy() override { ++destroyed; }
};

// A second type, used to ask for an existing resource under the wrong type.
class OtherAsset : public DataAsset {
    RTTR_ENABLE(DataAsset)
};

class AssetTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content"); }
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(AssetTest, CreateCloneAndDestroy)
{
    auto* asset = DataAsset::Create<TuningAsset>();
    asset->SetName("Tuning");
    asset->speed = 3.0f;
    SceneObject* owner = SceneObject::Create("Owner");
    asset->owner = owner;
    EXPECT_EQ(asset->enables, 1);

    TuningAsset* copy = DataAsset::Clone(asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Tuning(Clone)");
    EXPECT_FLOAT_EQ(copy->speed, 3.0f);
    EXPECT_EQ(copy->owner.Get(), owner) << "references to other engine objects are kept";
    EXPECT_EQ(copy->enables, 1) << "the copy runs its own enable hook";

    Handle<TuningAsset> h(copy);
    const int before = TuningAsset::destroyed;
    // Destroys at once, without a Step, so the handle and the counter can be checked on the next
    // lines.
    Object::DestroyImmediate(copy);
    EXPECT_FALSE(h);
    EXPECT_EQ(TuningAsset::destroyed, before + 1);
}

TEST_F(AssetTest, LoadByNameIsTypeCheckedAndCached)
{
    auto* tuning = Resources::Load<TuningAsset>("Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->label, "fast");
    EXPECT_EQ(tuning->name(), "Tuning");
    // The same pointer comes back, so a change made to a loaded asset is seen by everyone who
    // loads it by that name.
    EXPECT_EQ(Resources::Load<TuningAsset>("Tuning"), tuning);
    EXPECT_EQ(Resources::Load<OtherAsset>("Tuning"), nullptr) << "another type counts as absent";
    EXPECT_EQ(Resources::Load<TuningAsset>("Missing"), nullptr);
    // The file names a type that was never registered, so the load gives null and the error quotes
    // that type name.
    EXPECT_EQ(Resources::Load<TuningAsset>("WrongType"), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Tests.NoSuchAsset"));
}

TEST_F(AssetTest, AssetsReferToOtherAssetsByNameAndCyclesEndEmpty)
{
    auto* linked = Resources::Load<TuningAsset>("Linked");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->other.Get(), Resources::Load<TuningAsset>("Tuning"));

    auto* a = Resources::Load<TuningAsset>("CycleA");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->other.Get(), nullptr);
    // The other asset of the pair refers back to CycleA, which is still being loaded at that
    // moment. That one reference stays empty and is logged, while both assets are still usable.
    EXPECT_EQ(a->other->other.Get(), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Error, "refers to itself"));
}

} // namespace AssetTests

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<AssetTests::TuningAsset>("Tests.TuningAsset")
        .Field("speed", &AssetTests::TuningAsset::speed)
        .Field("label", &AssetTests::TuningAsset::label)
        .Field("owner", &AssetTests::TuningAsset::owner)
        .Field("other", &AssetTests::TuningAsset::other);
    Class<AssetTests::OtherAsset>("Tests.OtherAsset");
}
