/*
 * Checks two things about the object tree: children and scene roots keep their order and indices
 * while others leave, and world transforms stay right through changes anywhere up the chain. The
 * order tests run once per removal pattern, build 100 numbered objects, take some away and compare
 * the names left with a list kept on the side. The transform test applies a sequence of changes
 * and, after each, compares what Transform reports for the five objects with a matrix composed
 * from local values alone. Reading everything between changes is what would bring a stale cached
 * value to light.
 */
#include "test_components.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> Names(const std::vector<SceneObject*>& objects)
{
    std::vector<std::string> out;
    for (auto* o : objects)
        out.push_back(o->name());
    return out;
}

// ----- order of children and roots while objects leave ---------------------

struct RemovalCase {
    const char* name;
    std::function<bool(int)> removed; // by original index, of 100
};

// GoogleTest finds this by argument lookup and prints the name for a parameter instead of its raw
// bytes.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class SiblingOrderTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(SiblingOrderTest, ChildrenKeepTheirOrderAndIndicesAsOthersLeave)
{
    SceneObject* parent = SceneObject::Create("Parent");
    std::vector<std::string> kept;
    std::vector<SceneObject*> doomed;
    for (int i = 0; i < 100; ++i) {
        SceneObject* child = SceneObject::Create(std::to_string(i));
        child->SetParent(parent);
        if (GetParam().removed(i))
            doomed.push_back(child);
        else
            kept.push_back(child->name());
    }
    // Removal waits until the 100 children exist, so the pattern applies to original indices in a
    // full list. DestroyImmediate takes effect at once, which lets the checks follow without a
    // frame.
    for (auto* o : doomed)
        Object::DestroyImmediate(o);

    ASSERT_EQ(parent->childCount(), static_cast<int>(kept.size()));
    EXPECT_EQ(Names(parent->children()), kept);
    for (int i = 0; i < parent->childCount(); ++i) {
        EXPECT_EQ(parent->GetChild(i)->name(), kept[static_cast<std::size_t>(i)]);
        // The index an object reports must agree with its place in the list after the gaps have
        // closed.
        EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
    }
    // The "All" pattern leaves no child to move.
    if (!kept.empty()) {
        SceneObject* first = parent->GetChild(0);
        first->SetAsLastSibling();
        EXPECT_EQ(first->GetSiblingIndex(), parent->childCount() - 1);
        first->SetAsFirstSibling();
        // Moving the first child to the end and back to the front must restore the old order. With
        // "AllButTheMiddle" a single child is left and both moves keep it at index 0.
        EXPECT_EQ(Names(parent->children()), kept);
    }
    SceneObject* added = SceneObject::Create("added");
    added->SetParent(parent);
    // A new child goes after the survivors: at index 50 for "EveryOther" and at 0 for "All".
    EXPECT_EQ(added->GetSiblingIndex(), static_cast<int>(kept.size()));
    EXPECT_EQ(parent->Find("added"), added);
}

TEST_P(SiblingOrderTest, RootsKeepTheirOrderAsOthersLeaveTheScene)
{
    Scene* scene = runtime().CreateScene("Roots");
    SceneObject* holder = SceneObject::Create("Holder", scene);
    // The holder is created first and stays a root, so it leads the expected list in every
    // pattern.
    std::vector<std::string> kept{"Holder"};
    std::vector<SceneObject*> leaving;
    for (int i = 0; i < 100; ++i) {
        SceneObject* root = SceneObject::Create(std::to_string(i), scene);
        if (GetParam().removed(i))
            leaving.push_back(root);
        else
            kept.push_back(root->name());
    }
    // Half of those leaving are reparented, half destroyed.
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        // Even entries leave by reparenting and odd ones by destruction, so both ways out of the
        // root list are mixed within one run.
        if (i % 2 == 0)
            leaving[i]->SetParent(holder);
        else
            Object::DestroyImmediate(leaving[i]);
    }
    EXPECT_EQ(Names(scene->GetRootObjects()), kept);
    EXPECT_EQ(scene->rootCount(), static_cast<int>(kept.size()));
    for (int i = 0; i < scene->rootCount(); ++i)
        EXPECT_EQ(scene->GetRootObjects()[static_cast<std::size_t>(i)]->GetSiblingIndex(), i);
    // Even positions number half of the list rounded up: 50 leaving give 25 children, 99 give 50.
    EXPECT_EQ(holder->childCount(), static_cast<int>((leaving.size() + 1) / 2));
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Patterns, SiblingOrderTest,
                         ::testing::Values(RemovalCase{"None", [](int) { return false; }},
                                           RemovalCase{"EveryOther", [](int i) { return i % 2 == 0; }},
                                           RemovalCase{"FrontHalf", [](int i) { return i < 50; }},
                                           RemovalCase{"BackHalf", [](int i) { return i >= 50; }},
                                           RemovalCase{"AllButTheMiddle", [](int i) { return i != 50; }},
                                           RemovalCase{"All", [](int) { return true; }}),
                         [](const auto& p) { return std::string(p.param.name); });

// ----- cached world transforms ----------------------------------------------

// The world matrix composed from the local values, walking the chain fresh each time.
Matrix4x4 ReferenceWorld(const Transform* t)
{
    Matrix4x4 m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // A parent's matrix goes on the left, so a point passes through the object's own transform
    // first and the root's last.
    for (const Transform* p = t->parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

class WorldTransformTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // root -> a -> b -> leaf, and root -> side
        for (const char* name : {"root", "a", "b", "leaf", "side"})
            objects.push_back(SceneObject::Create(name));
        // Passing false keeps the local values instead of the world pose.
        objects[1]->SetParent(objects[0], false);
        objects[2]->SetParent(objects[1], false);
        objects[3]->SetParent(objects[2], false);
        objects[4]->SetParent(objects[0], false);
    }

    // All five objects are checked after every change, including those that should not have moved.
    // The step text goes into the failure message to name the change at fault.
    void ExpectAllMatchTheReference(const std::string& step)
    {
        for (SceneObject* o : objects) {
            const Transform* t = o->transform();
            const Vector3 expected = ReferenceWorld(t).MultiplyPoint3x4(Vector3::zero);
            const Vector3 actual = t->position();
            EXPECT_NEAR(actual.x, expected.x, 1e-3f) << step << ": " << o->name();
            EXPECT_NEAR(actual.y, expected.y, 1e-3f) << step << ": " << o->name();
            EXPECT_NEAR(actual.z, expected.z, 1e-3f) << step << ": " << o->name();
            // The origin shows translation alone; the point (1,2,3) also reveals a wrong rotation
            // or scale.
            const Vector3 probe = t->TransformPoint({1, 2, 3});
            const Vector3 expectedProbe = ReferenceWorld(t).MultiplyPoint3x4({1, 2, 3});
            EXPECT_TRUE(probe == expectedProbe) << step << ": " << o->name();
        }
    }

    // In the order root, a, b, leaf, side; the parenting in SetUp and the test address them by
    // index.
    std::vector<SceneObject*> objects;
};

TEST_F(WorldTransformTest, ReadsFollowEveryChangeOfTheChain)
{
    Transform* root = objects[0]->transform();
    Transform* a = objects[1]->transform();
    Transform* b = objects[2]->transform();
    Transform* leaf = objects[3]->transform();
    Transform* side = objects[4]->transform();
    struct Change {
        std::string name;
        std::function<void()> apply;
        // Set for the two steps that change the leaf's ancestry while keeping the world pose,
        // where the leaf must not move.
        bool keepsLeafWorldPosition = false;
    };
    // The order matters, since a step starts from the pose and parents left by those before it.
    // Moving side, for example, reaches the leaf because b, the leaf's parent, was put under side
    // one step earlier.
    const std::vector<Change> steps = {
        {"move leaf", [&] { leaf->SetLocalPosition({0, 1, 0}); }},
        {"move root", [&] { root->SetLocalPosition({5, 0, 0}); }},
        {"read b only, then move root", [&] {
             (void)b->position();
             root->SetLocalPosition({5, 0, 2});
         }},
        {"rotate a", [&] { a->SetLocalEulerAngles({0, 90, 0}); }},
        {"scale b", [&] { b->SetLocalScale({2, 2, 2}); }},
        {"set the leaf's world position", [&] { leaf->SetPosition({1, 1, 1}); }},
        {"rotate the root in world space", [&] { root->Rotate({0, 0, 45}, Space::World); }},
        {"reparent b under side, keeping the world pose", [&] { b->SetParent(side, true); }, true},
        {"move side", [&] { side->SetLocalPosition({0, -3, 0}); }},
        {"reparent the leaf to the scene root", [&] { leaf->SetParent(nullptr, true); }, true},
        {"reparent the leaf under a without keeping the world pose", [&] { leaf->SetParent(a, false); }},
        {"translate the leaf in self space", [&] { leaf->Translate({1, 0, 0}); }},
    };
    for (const Change& change : steps) {
        const Vector3 before = leaf->position();
        change.apply();
        ExpectAllMatchTheReference(change.name);
        if (change.keepsLeafWorldPosition) {
            EXPECT_TRUE(leaf->position() == before) << change.name;
        }
    }
    // b's local scale is 2 and the ancestors it has had are unscaled, so reparenting must leave
    // the world scale at 2.
    EXPECT_NEAR(b->lossyScale().x, 2.0f, 1e-4f);
}

} // namespace
