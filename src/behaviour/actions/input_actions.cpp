/*
 * Copies the engine's current input state into parameters. The named inputs share one path:
 * OnEnter checks the name, then Sample reads it through NameField and hands it to the subclass's
 * Query, whose result goes to `store`. Mouse buttons follow the same pattern with a number in
 * place of the name. The pointer and touch actions fill several outputs and leave some untouched
 * when there is nothing to report.
 */
#include "behaviour/actions/input_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"

namespace StateMachine::Action {

template <class Store>
void NamedInputAction<Store>::OnEnter()
{
    // With an empty name no sample is taken, so `store` keeps its value at entry.
    if (RequireText(*this, NameField(), FieldName()))
        Sample();
}

template <class Store>
void NamedInputAction<Store>::Sample()
{
    // The name is read anew for each sample, so a change to the parameter takes effect at the next
    // update.
    Write(store, Query(Read(NameField())));
}

// The template's members are defined in this source file, so a further store type needs its own
// line here or its users fail to link.
template class NamedInputAction<BoolParameter>;
template class NamedInputAction<FloatParameter>;

bool GetButton::Query(const std::string& name) const { return Engine::Input::GetButton(name); }
bool GetButtonDown::Query(const std::string& name) const { return Engine::Input::GetButtonDown(name); }
bool GetButtonUp::Query(const std::string& name) const { return Engine::Input::GetButtonUp(name); }
bool GetKey::Query(const std::string& name) const { return Engine::Input::GetKey(name); }
bool GetKeyDown::Query(const std::string& name) const { return Engine::Input::GetKeyDown(name); }
bool GetKeyUp::Query(const std::string& name) const { return Engine::Input::GetKeyUp(name); }
float GetAxis::Query(const std::string& name) const { return Engine::Input::GetAxis(name); }
float GetAxisRaw::Query(const std::string& name) const { return Engine::Input::GetAxisRaw(name); }

// The button number is also read at each run, so it can change while the state is active.
void MouseButtonInput::DoWork() { Write(store, Query(Read(button))); }

bool GetMouseButton::Query(int mouseButton) const { return Engine::Input::GetMouseButton(mouseButton); }
bool GetMouseButtonDown::Query(int mouseButton) const { return Engine::Input::GetMouseButtonDown(mouseButton); }
bool GetMouseButtonUp::Query(int mouseButton) const { return Engine::Input::GetMouseButtonUp(mouseButton); }

void GetMousePosition::DoWork()
{
    // The screen outputs come before the early returns: they are written even without a camera or
    // a hit.
    const Engine::Vector3 pointer = Engine::Input::mousePosition();
    Write(screenPosition, Engine::Vector2(pointer.x, pointer.y));
    Write(screenX, pointer.x);
    Write(screenY, pointer.y);

    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(Engine::ScreenPointToRay(*camera, pointer), hit, Engine::Physics::Infinity, mask))
        return;
    Write(worldPosition, hit.point);
    Write(worldX, hit.point.x);
    Write(worldY, hit.point.y);
    Write(worldZ, hit.point.z);
    // A hit without a collider clears `hitObject`, whereas a miss leaves the last object in it.
    Write(hitObject, hit.collider ? static_cast<Engine::Object*>(hit.collider->sceneObject()) : nullptr);
}

void GetTouch::DoWork()
{
    const int wanted = Read(fingerId);
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        // Matches the finger's id, not the position in the list: with fingers 0 and 2 down, a
        // wanted 2 takes the second entry.
        if (touch.fingerId != wanted)
            continue;
        Write(position, touch.position);
        Write(deltaPosition, touch.deltaPosition);
        Write(deltaTime, touch.deltaTime);
        Write(tapCount, touch.tapCount);
        return;
    }
}

void GetTouchCount::DoWork() { Write(store, Engine::Input::touchCount()); }

void GetAcceleration::DoWork() { Write(store, Engine::Input::acceleration()); }

void ResetInputAxes::DoWork() { Engine::Input::ResetInputAxes(); }

} // namespace StateMachine::Action
