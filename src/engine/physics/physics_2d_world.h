#pragma once

#include "engine/math/vector2.h"

#include <memory>

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The 2D simulation of the current runtime, on Box2D, created when the first 2D collider
// or body is enabled. It steps in every physics step after the components' FixedUpdate,
// with the fixed delta:
// - before the step it takes in what changed: colliders and bodies that came and went
//   (their enable and disable hooks tell it), transforms moved by code, shapes, trigger
//   flags, body types, masses, gravity scales and velocities set by code. A collider belongs
//   to the nearest enabled body on its object or an ancestor; one without a body is static;
// - after it, dynamic and kinematic bodies write their pose (x, y and the turn about z)
//   and velocity back;
// - then the touching pairs are reported (ContactReporter2D). Trigger colliders report
//   overlaps and exert no force. A pair reports only when one side has a dynamic or
//   kinematic body, and a collision (neither side a trigger) needs a dynamic one; two
//   colliders of one body never pair.
// Single-threaded and deterministic: the same scene stepped the same way gives the same
// poses and reports. A value that is not finite (pose, velocity, mass, shape) is refused
// with a warning; NaN never reaches the simulation.
class Physics2DWorld {
public:
    Physics2DWorld();
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // The current runtime's world, created on first use.
    static Physics2DWorld& Current();

    Vector2 gravity() const;
    void SetGravity(const Vector2& gravity); // (0, -9.81) by default

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    // One physics step of the given length; the runtime's physics phase calls it.
    void Step(float deltaTime);

    // Reads of the last step's touching pairs (triggers included), as the reporter saw them;
    // a pair ends at once when either collider or its body leaves the world. A mask holds a
    // bit per layer (bit n: layer n).
    bool IsTouching(const Collider2D& collider, const Collider2D& other) const;
    bool IsTouchingLayers(const Collider2D& collider, int layerMask) const;
    // Through any collider the body holds.
    bool IsTouching(const Rigidbody2D& body, const Collider2D& other) const;
    bool IsTouchingLayers(const Rigidbody2D& body, int layerMask) const;
    // Whether the simulation has the body awake: a body the world does not hold is not; one
    // added since the last step is, as Box2D makes every body.
    bool IsAwake(const Rigidbody2D& body) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Engine
