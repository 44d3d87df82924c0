#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/physics/collision.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// One side of a touching 2D pair: its collider, the collider's body (if any) and the
// body's object, with the collider's place in the world's order of arrival.
struct ContactParty2D {
    std::uint64_t id = 0;
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> body;
    Handle<SceneObject> bodyObject;
    Vector2 velocity{0.0f, 0.0f}; // the body's, as the pair met in the step
};

// Two 2D colliders touching after a step; a.id < b.id. The normals point from a to b.
struct Contact2D {
    ContactParty2D a;
    ContactParty2D b;
    bool trigger = false;
    std::vector<ContactPoint2D> points;
    bool heard[2] = {false, false}; // whether a and b heard the enter (kept by the reporter)
};

// Turns the pairs touching after each step into enter, stay and exit reports and delivers
// them through the components' 2D contact hooks: enter in the first step a pair touches,
// stay in every later step while it does, exit in the first step it no longer does. A pair
// whose collider left the world (disabled, deactivated, destroyed) gets its exit at the next
// step, delivered only to the party that remains.
//
// Each party's report goes to the components of its collider's object, then to those of its
// body's object when that is another one; the lower id of a pair hears first. A step's
// exits come first, then its enters, then its stays, each in the order of the pairs' ids, so
// the order depends only on the order colliders arrived. Handlers may subscribe, unsubscribe,
// disable and destroy objects while it runs: every delivery reads its parties again, a party
// that left the world in the meantime hears nothing more, an enter or stay whose other
// collider left is dropped (the exit follows at the next step), and only a party that heard
// a pair's enter hears its exit.
class ContactReporter2D {
public:
    // The collider left the world: it hears no more reports, and its pairs end.
    void Forget(std::uint64_t id) { gone_.insert(id); }
    void Report(std::vector<Contact2D> touching);

private:
    enum class Phase { Enter, Stay, Exit };
    void Deliver(Contact2D& pair, Phase phase) const;
    // Whether the party heard it.
    bool DeliverTo(const ContactParty2D& self, const ContactParty2D& other, const Contact2D& pair, bool selfIsA,
                   Phase phase) const;

    std::vector<Contact2D> previous_; // ordered by (a.id, b.id, trigger)
    std::set<std::uint64_t> gone_;
};

} // namespace Engine
