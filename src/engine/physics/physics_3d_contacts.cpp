/*
 * Compiles the member code of the contact reporter for the 3D types once, here.
 */
#include "engine/physics/physics_3d_contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

template class ContactReporter<ContactSpace3D>;

} // namespace Engine
