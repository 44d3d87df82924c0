/*
 * Walks the engine's camera list in order and returns at the first camera whose culling mask
 * contains the layer, ignoring later matches.
 */
#include "foundation/utilities/camera_utility.h"

#include "engine/rendering/camera.h"
#include "foundation/extensions/layer_mask_extension.h"

namespace Qor::Utilities {

Engine::Camera* CameraUtility::FindCameraForLayer(int layer)
{
    for (Engine::Camera* camera : Engine::Camera::allCameras())
        if (Extensions::LayerMaskExtension::ContainsLayer(camera->cullingMask, layer))
            return camera;
    return nullptr;
}

} // namespace Qor::Utilities
