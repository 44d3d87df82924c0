/*
 * Holds the members that resolve handles, kept out of the header because it only forward-declares
 * the object types; a hit is valid only while both its object and its ray caster exist.
 */
#include "engine/ui/pointer_event_data.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"

namespace Engine {

bool RaycastResult::isValid() const { return sceneObject && module; }

Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }

Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.camera.Get(); }

} // namespace Engine
