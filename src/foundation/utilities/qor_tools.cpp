/*
 * Forwards activation to the scene object and chooses how to destroy an object from the play state
 * and the object's type.
 */
#include "foundation/utilities/qor_tools.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"

namespace Qor::General {

void QORTools::SetActive(Engine::SceneObject* object, bool active) { object->SetActive(active); }

void QORTools::DestroyImmediate(Engine::Object* object, bool)
{
    if (!Engine::IsAlive(object))
        return;
    // The scene object cast comes before the plain destroy, which would accept a scene object too
    // and bypass the extension.
    if (Engine::Application::isEditor() && !Engine::Application::isPlaying())
        Engine::Object::DestroyImmediate(object);
    else if (auto* sceneObject = dynamic_cast<Engine::SceneObject*>(object))
        Extensions::SceneObjectExtension::Destroy(sceneObject);
    else
        Engine::Object::Destroy(object);
}

} // namespace Qor::General
