/*
 * Checks which components DeliverHook reaches and in what order, and where the GUI pass falls
 * within a frame. Listeners append their label and the hook to one shared journal, so a single
 * ordered list shows both who was called and when. The first two tests call DeliverHook directly
 * with a pointer to a Component member function and its arguments; the last one drives a whole
 * Step. The journal outlives a test, so it is emptied in SetUp and again between the phases of a
 * test.
 */
#include "engine/core/component_events.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

using namespace Engine;
using ::testing::ElementsAre;

namespace ComponentEventsTests {

// Writes the event hooks it receives into the journal as "<label>.<hook>".
class Listener : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    std::string label = "L";
    bool throwOnTrigger = false;
    // Gates the Update and LateUpdate entries as well, so the three per-frame hooks are recorded
    // together or not at all.
    bool gui = false; // OnImmediateGui recorded

    // The entry is written before the throw, so a throwing listener still shows that it was
    // called. A null collider is recorded as "none".
    void OnTriggerEnter(Collider* other) override
    {
        Note("TriggerEnter " + (other ? other->sceneObject()->name() : std::string("none")));
        if (throwOnTrigger)
            throw std::runtime_error("trigger failed");
    }
    void OnCollisionExit2D(const Collision2D& collision) override
    {
        Note("CollisionExit2D " + collision.sceneObject()->name());
    }
    void OnAnimatorIK(int layer) override { Note("IK " + std::to_string(layer)); }
    void OnAnimatorMove() override { Note("Move"); }
    void OnImmediateGui() override
    {
        if (gui)
            Note("Gui");
    }
    void Update() override
    {
        if (gui)
            Note("Update");
    }
    void LateUpdate() override
    {
        if (gui)
            Note("LateUpdate");
    }

    void Note(const std::string& hook) { TestSupport::Journal().push_back(label + "." + hook); }
};

class ComponentEventsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { TestSupport::Journal().clear(); }

    Listener* Add(SceneObject* object, const std::string& label)
    {
        auto* listener = object->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
};

TEST_F(ComponentEventsTest, AnEventReachesTheObjectsEnabledComponentsInOrderPastOneThatThrows)
{
    SceneObject* object = SceneObject::Create("Cat");
    // B is disabled and C comes after the thrower, so the entry from C is what proves that
    // delivery went on past the exception.
    Add(object, "A")->throwOnTrigger = true;
    Add(object, "B")->SetEnabled(false);
    Add(object, "C");
    SceneObject* wall = SceneObject::Create("Wall");
    auto* collider = wall->AddComponent<BoxCollider>();

    DeliverHook(*object, &Component::OnTriggerEnter, static_cast<Collider*>(collider));
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("A.TriggerEnter Wall", "C.TriggerEnter Wall"));
    EXPECT_TRUE(log_.Contains("trigger failed"));

    // The record form and the animation passes go the same way.
    TestSupport::Journal().clear();
    auto* flat = wall->AddComponent<BoxCollider2D>();
    DeliverHook(*object, &Component::OnCollisionExit2D, Collision2D{flat});
    DeliverHook(*object, &Component::OnAnimatorMove);
    DeliverHook(*object, &Component::OnAnimatorIK, 1);
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("A.CollisionExit2D Wall", "C.CollisionExit2D Wall", "A.Move",
                                                    "C.Move", "A.IK 1", "C.IK 1"));
}

TEST_F(ComponentEventsTest, InactiveObjectsAndComponentsBeingDestroyedHearNothing)
{
    SceneObject* object = SceneObject::Create("Cat");
    Listener* first = Add(object, "A");
    Add(object, "B");
    // No frame runs between this call and the delivery, so the component has to stop hearing hooks
    // from the Destroy call on, not from its later removal.
    Object::Destroy(first);
    DeliverHook(*object, &Component::OnAnimatorMove);
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("B.Move"));

    TestSupport::Journal().clear();
    object->SetActive(false);
    DeliverHook(*object, &Component::OnAnimatorMove);
    EXPECT_TRUE(TestSupport::Journal().empty());
}

TEST_F(ComponentEventsTest, TheGuiPassRunsOncePerFrameAfterLateUpdateInFirstEnabledOrder)
{
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    // B is added before A but on an inactive object, so it is not enabled until the object is
    // switched on. Order by creation would give B, A; order by first enabling gives A, B.
    second->SetActive(false);
    Listener* b = Add(second, "B");
    Listener* a = Add(first, "A");
    second->SetActive(true); // enabled after A
    Listener* off = Add(first, "Off");
    for (Listener* listener : {a, b, off})
        listener->gui = true;
    // Its gui flag is set like the others, so being disabled is the one reason it is missing from
    // the journal.
    off->SetEnabled(false);

    Step();
    // The phases do not interleave: both listeners finish one hook before either gets the next.
    EXPECT_THAT(TestSupport::Journal(),
                ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.Gui", "B.Gui"));
    TestSupport::Journal().clear();
    b->SetEnabled(false);
    Step();
    EXPECT_THAT(TestSupport::Journal(), ElementsAre("A.Update", "A.LateUpdate", "A.Gui"));
}

} // namespace ComponentEventsTests
