/*
 * Binds the shared contact tracking to 3D by naming its types and the component hooks for trigger
 * and collision reports, so that the pair logic itself stays free of any dimension.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_pairs.h"

namespace Engine {

class Collider;
class Rigidbody;

// The 3D world's types and hooks for the shared pair tracking (ContactReporter).
struct ContactSpace3D {
    using Collider = Engine::Collider;
    using Body = Rigidbody;
    using Vector = Vector3;
    using ContactPoint = Engine::ContactPoint;
    using Collision = Engine::Collision;
    // Pointers to members, so a call through one still dispatches to a component's override if the
    // hook is virtual.
    static constexpr auto kTriggerEnter = &Component::OnTriggerEnter;
    static constexpr auto kTriggerStay = &Component::OnTriggerStay;
    static constexpr auto kTriggerExit = &Component::OnTriggerExit;
    static constexpr auto kCollisionEnter = &Component::OnCollisionEnter;
    static constexpr auto kCollisionStay = &Component::OnCollisionStay;
    static constexpr auto kCollisionExit = &Component::OnCollisionExit;
};

using ContactParty3D = ContactParty<ContactSpace3D>;
using Contact3D = ContactPair<ContactSpace3D>;
using ContactReporter3D = ContactReporter<ContactSpace3D>;

// Stops including files from instantiating the template implicitly; the matching explicit
// instantiation must exist exactly once in the program.
extern template class ContactReporter<ContactSpace3D>;

} // namespace Engine
