/*
 * Turns a direction and a speed into motion of a character controller, once per update. OnEnter
 * looks the controller up and keeps a handle, which OnUpdate checks again each time because the
 * controller may go away while the state runs. Move works out gravity and jumps itself and passes
 * on a displacement, while SimpleMove passes on a velocity.
 */
#include "behaviour/actions/character_controller_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace StateMachine::Action {
namespace {

// The entry check of both actions: the object, then its controller; these warnings carry no
// advice after "disabled!".
Engine::CharacterController* EntryController(StateAction& action, const Engine::Handle<ObjectParameter>& sceneObject)
{
    return EntryComponent<Engine::CharacterController>(action, sceneObject, "", "CharacterController", "");
}

// The velocity asked for, in world space.
Engine::Vector3 WorldVelocity(const Engine::CharacterController& controller, const Engine::Vector3& direction,
                              Engine::Space space, float speed)
{
    // The direction is not normalised, so its length scales the speed: (2, 0, 0) at speed 3 gives
    // 6 units per second.
    const Engine::Vector3 world =
        space == Engine::Space::Self ? controller.transform()->TransformDirection(direction) : direction;
    return world * speed;
}

// What keeps a grounded controller touching the ground, in units per second.
constexpr float kGroundPress = 0.9f;

} // namespace

void Move::OnEnter() { controller = EntryController(*this, sceneObject); }

void Move::OnUpdate()
{
    Engine::CharacterController* mover = controller.Get();
    if (!mover) {
        Engine::Log::Warning("Move requires a CharacterController on the game object.", this);
        Finish();
        return;
    }
    const float frame = Engine::Time::deltaTime();
    Engine::Vector3 v = WorldVelocity(*mover, Read(direction), space, Read(speed));
    if (Read(useGravity)) {
        if (mover->isGrounded()) {
            v.y -= kGroundPress;
        } else {
            // The velocity is rebuilt at each update, so the fall so far must be carried over from
            // the controller: at -2 with gravity -10 and a frame of 0.02 s, a level direction
            // gives -0.2 - 2 = -2.2.
            v = v + Engine::Physics::gravity() * frame;
            v.y += mover->velocity().y;
        }
        // Read only under `useGravity`; without it `jump` stays set.
        if (Read(jump)) {
            // Cleared first, so that the push is given once; later updates carry the rise on
            // through the controller's velocity. From the ground a `jumpSpeed` of 6 gives -0.9 + 6
            // = 5.1.
            Write(jump, false);
            v.y += Read(jumpSpeed);
        }
    }
    // Move takes a distance, hence the frame time; SimpleMove below takes units per second.
    mover->Move(v * frame);
}

void SimpleMove::OnEnter() { controller = EntryController(*this, sceneObject); }

void SimpleMove::OnUpdate()
{
    Engine::CharacterController* mover = controller.Get();
    if (!mover) {
        Engine::Log::Info("Simple Move requires a CharacterController on the game object.", this);
        Finish();
        return;
    }
    mover->SimpleMove(WorldVelocity(*mover, Read(direction), space, Read(speed)));
}

} // namespace StateMachine::Action
