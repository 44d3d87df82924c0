/*
 * Records the object's axes as each section is emitted, so turning the object later does not twist
 * ribbon already laid: up spreads the vertices, right becomes the normal.
 */
#include "rendering/trails/advanced_trail_renderer.h"

#include "engine/core/transform.h"

namespace Qor::Rendering {

void AdvancedTrailRenderer::OnEmit(AdvancedTrailSection& section)
{
    section.up = transform()->up();
    section.normal = transform()->right();
}

void AdvancedTrailRenderer::ApplyRendererSettings(Engine::MeshRenderer& renderer)
{
    renderer.castShadows = true;
    renderer.receiveShadows = receivesShadows;
    renderer.useLightProbes = true;
    renderer.probeAnchor = lightProbeAnchor;
}

} // namespace Qor::Rendering
