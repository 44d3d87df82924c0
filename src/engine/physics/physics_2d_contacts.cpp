/*
 * Instantiates the shared contact reporter once for the 2D types.
 */
#include "engine/physics/physics_2d_contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

template class ContactReporter<ContactSpace2D>;

} // namespace Engine
