#pragma once

namespace Engine {
class SceneObject;
}

namespace StateMachine {

// The scene object of a contact's other collider (3D or 2D), or null.
template <class C>
Engine::SceneObject* SceneObjectOfCollider(const C* collider)
{
    return collider ? collider->sceneObject() : nullptr;
}

} // namespace StateMachine
