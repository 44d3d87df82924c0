/*
 * Adds the object's transform to the main ReflectionFx on enable and takes it out on disable; if
 * there is no main ReflectionFx at that moment, neither step does anything.
 */
#include "rendering/imageeffects/reflective_object.h"

#include "engine/rendering/camera.h"
#include "rendering/imageeffects/reflection_fx.h"

namespace Qor::Rendering {

void ReflectiveObject::OnEnable()
{
    CachedComponent::OnEnable();
    if (ReflectionFx* reflection = ReflectionFx::Main())
        reflection->AddReflectiveObject(cachedTransform());
}

void ReflectiveObject::OnDisable()
{
    if (IsApplicationShuttingDown() || !Engine::Camera::main())
        return;
    if (ReflectionFx* reflection = ReflectionFx::Main())
        reflection->RemoveReflectiveObject(cachedTransform());
}

} // namespace Qor::Rendering
