/*
 * Binds the dimension-neutral contact tracking to 2D by naming the collider, body, vector and
 * message types that its templates read from ContactSpace2D.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_pairs.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The 2D world's types and hooks for the shared pair tracking (ContactReporter).
struct ContactSpace2D {
    using Collider = Collider2D;
    using Body = Rigidbody2D;
    using Vector = Vector2;
    using ContactPoint = ContactPoint2D;
    using Collision = Collision2D;
    // Pointers to Component members, so the shared code can deliver a 2D message without naming
    // it.
    static constexpr auto kTriggerEnter = &Component::OnTriggerEnter2D;
    static constexpr auto kTriggerStay = &Component::OnTriggerStay2D;
    static constexpr auto kTriggerExit = &Component::OnTriggerExit2D;
    static constexpr auto kCollisionEnter = &Component::OnCollisionEnter2D;
    static constexpr auto kCollisionStay = &Component::OnCollisionStay2D;
    static constexpr auto kCollisionExit = &Component::OnCollisionExit2D;
};

using ContactParty2D = ContactParty<ContactSpace2D>;
using Contact2D = ContactPair<ContactSpace2D>;
using ContactReporter2D = ContactReporter<ContactSpace2D>;

// Keeps includers from instantiating the reporter themselves; physics_2d_contacts.cpp holds the
// instantiation they link to.
extern template class ContactReporter<ContactSpace2D>;

} // namespace Engine
