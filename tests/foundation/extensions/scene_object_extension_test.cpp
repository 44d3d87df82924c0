/*
 * Checks the helpers that walk, search, message and change a tree of scene objects, and smaller
 * ones for sound, bounds, projection, particles and sorting order. HierarchyTest builds a tree
 * whose branch A is inactive, so lookups that skip inactive objects differ from those that include
 * them. NotificationTest switches A on again and adds listeners, whose messages are collected in
 * the shared Journal; it has to be cleared before each new expectation. Frames and Step advance
 * the engine, and destruction requested in play mode takes effect only then.
 */
#include "foundation/extensions/component_extension.h"
#include "foundation/extensions/particle_system_extension.h"
#include "foundation/extensions/renderer_extension.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/extensions/transform_extension.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "foundation/scene_test_components.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;
using Qor::Extensions::ComponentExtension;
using Qor::Extensions::SceneObjectExtension;
using Qor::Extensions::TransformExtension;
using SceneTests::Listener;
using SceneTests::Other;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

// Root
// ├── A (inactive)
// │   └── A1
// │       └── Deep
// └── B
//     └── B1
class HierarchyTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The journal outlives a single test, so entries from an earlier one have to go first.
        Journal().clear();
        root = SceneObject::Create("Root");
        a = Child(root, "A");
        a1 = Child(a, "A1");
        deep = Child(a1, "Deep");
        b = Child(root, "B");
        b1 = Child(b, "B1");
        // A1 and Deep are inactive only through A, so switching A back on is enough to revive the
        // whole branch.
        a->SetActive(false);
    }

    // Siblings keep the order in which they are created here, and the expected visiting orders
    // depend on it.
    static SceneObject* Child(SceneObject* parent, const std::string& name)
    {
        SceneObject* o = SceneObject::Create(name);
        o->SetParent(parent, false);
        return o;
    }

    // Names make a failed match readable. The objects must still be alive, since each one is
    // dereferenced.
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects)
    {
        std::vector<std::string> names;
        for (const SceneObject* o : objects)
            names.push_back(o->name());
        return names;
    }

    // Assigned in SetUp. A pointer dangles once a test destroys its object, so such tests make a
    // Handle beforehand and ask that instead.
    SceneObject *root, *a, *a1, *deep, *b, *b1;
};

TEST_F(HierarchyTest, ForEachVisitsEveryObjectOnceParentsFirstInactiveIncluded)
{
    std::vector<SceneObject*> visited;
    // The walk goes depth first: the whole of A's branch comes before B.
    SceneObjectExtension::ForEach(root, [&](SceneObject* o) { visited.push_back(o); });
    EXPECT_THAT(Names(visited), ElementsAre("Root", "A", "A1", "Deep", "B", "B1"));

    visited.clear();
    SceneObjectExtension::ForEach(deep, [&](SceneObject* o) { visited.push_back(o); });
    EXPECT_THAT(visited, ElementsAre(deep));

    // An object destroyed during the walk is not visited afterwards.
    visited.clear();
    // B goes away while A1 is being visited, before the walk has reached it. B and B1 must then be
    // skipped, while Deep, which comes after A1, is still visited.
    SceneObjectExtension::ForEach(root, [&](SceneObject* o) {
        visited.push_back(o);
        if (o == a1)
            Object::DestroyImmediate(b);
    });
    EXPECT_THAT(Names(visited), ElementsAre("Root", "A", "A1", "Deep"));
}

TEST_F(HierarchyTest, ForEachPassesTheDelegatesExceptionOn)
{
    EXPECT_THROW(SceneObjectExtension::ForEach(root,
                                               [](SceneObject* o) {
                                                   // A1 is the third object visited, so the exception
                                                   // starts in the middle of the walk, two levels below
                                                   // the root.
                                                   if (o->name() == "A1")
                                                       throw std::runtime_error("stop");
                                               }),
                 std::runtime_error);
}

TEST_F(HierarchyTest, DeepSearchesPreferDirectChildrenAndCompareAsAsked)
{
    SceneObject* nested = Child(a1, "B1"); // a grandchild named like B's child, under the earlier child A
    // The capitals in this name tell the case-sensitive searches from the others.
    SceneObject* tip = Child(deep, "Tongue_Tip");
    EXPECT_EQ(TransformExtension::FindDeepChild(b->transform(), "B1"), b1->transform());
    // Neither A nor B matches, so the search goes down into A first and finds the nested object,
    // although B's own child lies nearer to the root.
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "B1"), nested->transform());
    // The object the search starts from is not a candidate itself.
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "Root"), nullptr);
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "tongue_tip"), nullptr);
    EXPECT_EQ(
        SceneObjectExtension::FindChildWithName(root, "tongue_tip", StringComparison::CurrentCultureIgnoreCase), tip);
    EXPECT_EQ(SceneObjectExtension::FindChildWithName(root, "tongue_tip", StringComparison::Ordinal), nullptr);

    // The name does not have to match in full: "b" finds "B" and "B1". Results come in walking
    // order, so the B1 nested under A is first.
    EXPECT_THAT(Names(SceneObjectExtension::FindChilds(root, "b", StringComparison::OrdinalIgnoreCase)),
                ElementsAre("B1", "B", "B1"));
    // Unlike FindDeepChild, this search includes the object it starts from.
    EXPECT_THAT(Names(SceneObjectExtension::FindChilds(a, "A", StringComparison::Ordinal)), ElementsAre("A", "A1"));
}

TEST_F(HierarchyTest, InactiveInclusiveLookupsFromAnObjectAreBreadthFirstAndFromAComponentDepthFirst)
{
    auto* deepest = deep->AddComponent<Listener>(); // first in depth-first order, three levels down
    auto* nearer = b1->AddComponent<Listener>();     // two levels down
    const Component* fromRoot = root->transform();

    // Level by level, B1 at depth two is met before Deep at depth three. Going depth first, A's
    // branch is finished before B is looked at, so the component version finds the other one.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren<Listener>(root, true), nearer);
    // The overload taking a run-time type has to agree with the template.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren(root, rttr::type::get<Listener>(), true), nearer);
    EXPECT_EQ(ComponentExtension::GetComponentInChildren<Listener>(fromRoot, true), deepest);
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren<Listener>(a, true), deepest);

    // Without the flag both are the engine's depth-first lookup over active objects.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren<Listener>(root, false), nearer);
    // Deep's listener is out of reach because A is inactive, which leaves the one on B1.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren(root, rttr::type::get<Listener>(), false), nearer);
    EXPECT_EQ(ComponentExtension::GetComponentInChildren<Listener>(fromRoot, false), nearer);
    // The start object is itself inactive here, so nothing below it counts.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren<Listener>(a, false), nullptr);
}

TEST_F(HierarchyTest, ComponentLookupsOnTheOwnObjectFindDisabledComponents)
{
    auto* first = b->AddComponent<Listener>();
    // An Other is also found as a Listener, so the lookups below return both components, in the
    // order they were added.
    auto* second = b->AddComponent<Other>();
    // This one sits on a child; a lookup that strayed below the own object would return three
    // components.
    b1->AddComponent<Listener>();
    first->SetEnabled(false);
    EXPECT_EQ(ComponentExtension::GetComponent<Listener>(second, true), first);
    EXPECT_EQ(ComponentExtension::GetComponent(second, rttr::type::get<Other>(), true), second);
    EXPECT_THAT(ComponentExtension::GetComponents<Listener>(second, true), ElementsAre(first, second));
    // Even with the flag off, the disabled component is part of the result.
    EXPECT_THAT(ComponentExtension::GetComponents(second, rttr::type::get<Listener>(), false),
                ElementsAre(first, second));
}

TEST_F(HierarchyTest, TypedMessagesReachOnlyThatTypeInactiveIncluded)
{
    // A plain Listener is not an Other, so the typed message has to pass it by.
    auto* plain = b->AddComponent<Listener>();
    // This receiver lies in the inactive branch and must be reached all the same.
    auto* hidden = deep->AddComponent<Other>();
    auto* shown = b1->AddComponent<Other>();
    SceneObjectExtension::SendMessage<Other>(root, "Count", 7);
    EXPECT_EQ(plain->lastValue, 0);
    EXPECT_EQ(hidden->lastValue, 7);
    EXPECT_EQ(shown->lastValue, 7);
    // A message that no receiver has a method for is dropped without an error.
    SceneObjectExtension::SendMessage<Listener>(root, "Missing");
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(HierarchyTest, LayersAndCollidersChangeThroughInactiveDescendants)
{
    // Without the last flag only the given object changes, and Deep keeps layer 0.
    SceneObjectExtension::SetLayer(root, 8, false);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(deep->layer(), 0);
    // A different layer is used this time, so the root's own change shows as well.
    SceneObjectExtension::SetLayer(root, 9, true);
    for (const SceneObject* o : {root, a, a1, deep, b, b1})
        EXPECT_EQ(o->layer(), 9) << o->name();

    // One collider is 3D and lies in the inactive branch, the other is 2D and lies in the active
    // one, so both kinds and both states are covered.
    auto* box = deep->AddComponent<BoxCollider>();
    auto* flat = b1->AddComponent<CircleCollider2D>();
    SceneObjectExtension::EnableColliders(root, false);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(flat->enabled());
    SceneObjectExtension::EnableColliders(root, true);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(flat->enabled());
}

class NotificationTest : public HierarchyTest {
protected:
    // A has to be active, as the messages tested here reach active receivers only. Deep, A and B
    // get no listener, so the journal can only name Root, A1 and B1.
    void SetUp() override
    {
        HierarchyTest::SetUp();
        a->SetActive(true);
        for (SceneObject* o : {root, a1, b1})
            o->AddComponent<Listener>()->label = o->name();
    }
};

TEST_F(NotificationTest, DestroyingInPlayModeTellsTheHierarchyFirstAndOnlyTheDestructionWaits)
{
    // The handle turns false once its object is gone, which a raw pointer could not tell.
    Handle<SceneObject> doomed(a);
    SceneObjectExtension::Destroy(a, 1.0f);
    EXPECT_THAT(Journal(), ElementsAre("A1.OnParentBeingDestroyed(A)"));
    // Three frames make 0.75 seconds, short of the delay of one second; two more make 1.25 and
    // pass it.
    Frames(3, 0.25f);
    EXPECT_TRUE(doomed);
    Frames(2, 0.25f);
    EXPECT_FALSE(doomed);

    Journal().clear();
    Handle<SceneObject> whole(root);
    SceneObjectExtension::Destroy(root);
    // A1 was destroyed together with A above, so only two listeners are left to hear this.
    EXPECT_THAT(Journal(), ElementsAre("Root.OnParentBeingDestroyed(Root)", "B1.OnParentBeingDestroyed(Root)"));
    // Without a delay the object still lives until the next step.
    EXPECT_TRUE(whole);
    Step();
    EXPECT_FALSE(whole);
}

TEST_F(NotificationTest, OutsidePlayModeDestroyingIsImmediateAndSilent)
{
    // Outside play mode the delay of five seconds is ignored: the object is gone when the call
    // returns.
    ScopedPlayMode editing(false, true);
    Handle<SceneObject> doomed(b);
    SceneObjectExtension::Destroy(b, 5.0f);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(NotificationTest, SwitchingTellsTheHierarchyBeforehandAndAnUnchangedFlagDoesNothing)
{
    // B is already active, so there is no change to announce.
    SceneObjectExtension::SetActiveAndNotifyChildren(b, true);
    EXPECT_TRUE(Journal().empty());

    SceneObjectExtension::SetActiveAndNotifyChildren(b, false);
    // The message has to go out before the switch, because afterwards B1 would be inactive and
    // could not hear it.
    EXPECT_THAT(Journal(), ElementsAre("B1.OnParentBeingDeactivated"));
    EXPECT_FALSE(b1->activeInHierarchy());

    // Sent while the hierarchy is still inactive, so only active receivers could hear it.
    Journal().clear();
    SceneObjectExtension::SetActiveAndNotifyChildren(b, true);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(b1->activeInHierarchy());
}

class SceneObjectHelpersTest : public TestSupport::EngineTest {};

TEST_F(SceneObjectHelpersTest, PlaySoundUsesOrAddsASourceAndLeavesAPlayingOneAlone)
{
    SceneObject* o = SceneObject::Create("Speaker");
    auto* clip = DataAsset::Create<AudioClip>();
    clip->length = 3;
    // A volume of 0 does not mute the source, which plays at 1.0. The object has no source yet, so
    // the call adds one.
    AudioSource* source = SceneObjectExtension::PlaySound(o, clip, nullptr, 0.0f, true);
    ASSERT_EQ(o->GetComponent<AudioSource>(), source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->volume, 1.0f);

    // The second call finds the source from the first, still playing, and adds no other; the new
    // volume applies to it nonetheless.
    EXPECT_EQ(SceneObjectExtension::PlaySound(o, clip, nullptr, 0.25f, false), source);
    EXPECT_EQ(source->volume, 0.25f);
    EXPECT_EQ(o->GetComponents<AudioSource>().size(), 1u);
    SceneObjectExtension::StopSound(o);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SceneObjectHelpersTest, LocalBoundsHoldTheOriginAndTheEnabledRenderersMeshes)
{
    SceneObject* o = SceneObject::Create("Crate");
    // The object is moved and turned so that bounds taken in world space by mistake would differ
    // from the local ones.
    o->transform()->SetPosition({5, 0, 0});
    o->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(SceneObjectExtension::GetLocalBounds(o), Bounds(Vector3::zero, Vector3::zero));
    EXPECT_EQ(SceneObjectExtension::GetWorldCenter(o), Vector3(5, 0, 0));

    auto* mesh = DataAsset::Create<Mesh>();
    // Scaled by 2, the mesh spans (2, 2, 2) to (6, 4, 2). The origin always belongs to the bounds,
    // which pulls the minimum down to (0, 0, 0).
    mesh->SetVertices({{1, 1, 1}, {3, 2, 1}});
    SceneObject* part = SceneObject::Create("Part");
    part->SetParent(o, false);
    part->transform()->SetLocalScale({2, 2, 2});
    part->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* renderer = part->AddComponent<MeshRenderer>();
    const Bounds local = SceneObjectExtension::GetLocalBounds(o);
    EXPECT_EQ(local.min(), Vector3(0, 0, 0));
    EXPECT_EQ(local.max(), Vector3(6, 4, 2));
    // The centre of the local bounds is (3, 2, 1), which is then carried through the object's
    // rotation and position.
    EXPECT_EQ(SceneObjectExtension::GetWorldCenter(o), o->transform()->TransformPoint({3, 2, 1}));

    // A disabled renderer does not count, so only the origin is left.
    renderer->SetEnabled(false);
    EXPECT_EQ(SceneObjectExtension::GetLocalBounds(o).size(), Vector3::zero);
}

TEST_F(SceneObjectHelpersTest, ProjectionsUseTheCameraThatRendersTheLayer)
{
    // On a 100 by 100 screen the viewport's middle, 0.5, is pixel 50.
    Screen::SetResolution(100, 100);
    SceneObject* target = SceneObject::Create("Target");
    target->SetLayer(8);
    target->transform()->SetPosition({0, 0, 10});
    // No camera exists yet, so there is nothing to project with and the result is empty.
    EXPECT_EQ(SceneObjectExtension::WorldToViewportPoint(target), std::nullopt);

    auto* other = SceneObject::Create("UI Camera")->AddComponent<Camera>();
    // This mask leaves out layer 8. The camera is created first and moved aside below, so choosing
    // it by mistake would give another point.
    other->cullingMask = 1 << 5;
    auto* world = SceneObject::Create("World Camera")->AddComponent<Camera>();
    world->cullingMask = 1 << 8;
    other->transform()->SetPosition({100, 0, 0});
    // The third component is the distance in front of the camera, 10 units, and is not scaled to
    // the viewport or the screen.
    EXPECT_EQ(SceneObjectExtension::WorldToViewportPoint(target), Vector3(0.5f, 0.5f, 10));
    EXPECT_EQ(SceneObjectExtension::WorldToScreenPoint(target), Vector3(50, 50, 10));
}

TEST_F(SceneObjectHelpersTest, PlayOneShotRestartsTheEffectFromEmpty)
{
    SceneObject* o = SceneObject::Create("Confetti");
    auto* system = o->AddComponent<ParticleSystem>();
    // At 8 particles a second, a frame of 0.125 seconds emits one, so three frames make three.
    system->emissionRate = 8;
    Frames(3, 0.125f);
    Qor::Extensions::ParticleSystemExtension::EnableEmission(system, false);
    // This frame would bring a fourth particle if emission were still on.
    Step(0.125f);
    EXPECT_EQ(system->particleCount(), 3); // emitted particles live on
    Qor::Extensions::ParticleSystemExtension::EnableEmission(system, true);
    Qor::Extensions::ParticleSystemExtension::PlayOneShot(system, true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(system->time(), 0.0f);
}

TEST_F(SceneObjectHelpersTest, SortingOrderIsMinusTheHeightInThousandthsTruncatedTowardZero)
{
    // The order is -y * 1000 without its fraction: -0.0016 gives 1.6 and so 1, where rounding
    // would give 2. For 1e10 the result is far below the int range and stops at the lowest int,
    // and NaN gives 0.
    const struct {
        float y;
        int order;
    } cases[] = {
        {-0.0016f, 1}, {0.5f, -500}, {0.0f, 0}, {-2.5f, 2500}, {1e10f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // Filled in the order of the cases, so that one index serves both lists in the final check.
    std::vector<Renderer*> renderers;
    for (const auto& c : cases) {
        SceneObject* o = SceneObject::Create("Sprite");
        o->transform()->SetPosition({3, c.y, 1});
        renderers.push_back(o->AddComponent<MeshRenderer>());
    }
    Qor::Extensions::RendererExtension::UpdateSortingOrderByPosition(renderers);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        EXPECT_EQ(renderers[i]->sortingOrder, cases[i].order) << "y = " << cases[i].y;
}

} // namespace
