/*
 * Turns each section of a trail sideways to its direction of travel and to a view direction. The
 * base class calls Offset for each section while building, newest first, and places the two
 * vertices along the result.
 */
#include "rendering/trails/extended_trail_renderer.h"

#include "engine/core/transform.h"

namespace Qor::Rendering {

void ExtendedTrailRenderer::Awake()
{
    TrailRenderer::Awake();
    if (!targetCamera)
        targetCamera = Engine::Camera::main();
}

Engine::Vector3 ExtendedTrailRenderer::Offset(Trail& trail, int k)
{
    const auto n = static_cast<int>(trail.sections.size());
    ExtendedTrailSection& section = *trail.sections[static_cast<std::size_t>(k)];
    // Build clears update after this call, so the direction is fixed once. An end section uses its
    // own point for the missing neighbour: the newest at x = 1 after one at x = 0 gets (-1, 0, 0).
    const bool first = section.update;
    if (first) {
        const Engine::Vector3 older = k > 0 ? trail.sections[static_cast<std::size_t>(k - 1)]->point : section.point;
        const Engine::Vector3 newer = k < n - 1 ? trail.sections[static_cast<std::size_t>(k + 1)]->point : section.point;
        section.direction = older - newer;
    }
    // Without a camera, alwaysFaces = false falls back to the fixed direction.
    const Engine::Camera* camera = targetCamera.Get();
    if (!alwaysFaces && camera)
        section.perpendicular = Engine::Vector3::Cross(section.direction, camera->transform()->forward()).Normalized();
    else if (first)
        section.perpendicular = Engine::Vector3::Cross(section.direction, faces).Normalized();
    return section.perpendicular;
}

void ExtendedTrailRenderer::ApplyRendererSettings(Engine::MeshRenderer& renderer)
{
    renderer.castShadows = castShadows;
    renderer.receiveShadows = receivesShadows;
    renderer.useLightProbes = useLightProbes;
    renderer.probeAnchor = lightProbeAnchor;
}

} // namespace Qor::Rendering
