/*
 * Picks the destruction call by play state; the unnamed second parameter is ignored in both cases.
 */
#include "foundation/extensions/object_extension.h"

#include "engine/core/application.h"

namespace Qor::Extensions {

void ObjectExtension::Destroy(Engine::Object* object, bool)
{
    if (Engine::Application::isPlaying())
        Engine::Object::Destroy(object);
    else
        Engine::Object::DestroyImmediate(object);
}

} // namespace Qor::Extensions
