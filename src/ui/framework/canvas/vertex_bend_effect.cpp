/*
 * Shifts the y of the vertices in place, in runs of four that count as one letter's quad, and
 * leaves the mesh untouched while the effect is inactive.
 */
#include "ui/framework/canvas/vertex_bend_effect.h"

#include "engine/ui/vertex_helper.h"

#include <cmath>

namespace Qor::UI::Canvas {

void VertexBendEffect::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    Engine::UIVertex vertex;
    Engine::UIVertex first;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        // Vertices 0, 4, 8 and so on open a quad; sharing that x lifts all four corners equally.
        if (i % 4 == 0)
            first = vertex;
        const float x = keepCharacter ? first.position.x : vertex.position.x;
        vertex.position.y += std::sin(x * scale + phase) * amplitude + (keepBaseLine ? amplitude : 0.0f);
        mesh.SetUIVertex(vertex, i);
    }
}

} // namespace Qor::UI::Canvas
