#pragma once

#include "engine/rendering/camera_render_record.h"
#include "engine/rendering/renderer.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class RenderTexture;
class Renderer;

// One camera's render, in this order:
//   1. each renderer it sees (enabled, on an active object, its layer in the culling mask, its
//      bounds inside the view frustum) is marked visible and its object gets the message
//      "OnWillRenderObject" with Camera::current() set to the camera;
//   2. the target is made the active one and cleared as the clear flags say (pixels are
//      touched only in CPU-pixel mode); the draws are recorded; the command lists run at their
//      events, in event order;
//   3. the image effects on the camera's object run in component order, with temporaries
//      between them, the last one writing the camera's target.
// The records of the renders since the current render phase began are kept for tests and
// tools; they are dropped when the next phase begins.
class CameraRenderPass {
public:
    static void Render(Camera& camera);
    // The six faces, each a square 90-degree view from the camera's position; no command
    // lists or image effects run.
    static void RenderCubemap(Camera& camera, RenderTexture& cubemap);

    static Camera* current();
    static const std::vector<CameraRenderRecord>& records();
    static void ClearRecords();

    // Marks the renderer seen in the render phase of that serial.
    static void MarkSeen(Renderer& renderer, std::uint64_t phase) { renderer.seenInPhase_ = phase; }
};

} // namespace Engine
