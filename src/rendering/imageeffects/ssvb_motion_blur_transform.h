#pragma once

#include "engine/math/matrix4x4.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering::MotionBlur {

// Feeds the velocity pass with its object's transform: whenever the velocity camera
// "MotionVectorCamera" is about to draw the object, every material of the renderer gets
// "ModelViewProjection" (this frame's), "_Previous_MV" (the last one) and "CameraFarClip".
// Other cameras are ignored.
class SSVBMotionBlurTransform : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The model-view-projection of the last velocity render; the identity before the first.
    Engine::Matrix4x4 lastModelView = Engine::Matrix4x4::identity;

    // The renderer's "about to be rendered" message, with the camera current.
    void OnWillRenderObject();
};

} // namespace Qor::Rendering::MotionBlur
