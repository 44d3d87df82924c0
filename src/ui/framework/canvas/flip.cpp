/*
 * Swaps texture coordinates between the corners of each quad, leaving positions and colours alone.
 * The setters mark the graphic's vertices dirty so that the mesh is rebuilt with the new flags.
 */
#include "ui/framework/canvas/flip.h"

#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

#include <array>
#include <utility>

namespace Qor::UI::Canvas {

void Flip::SetFlipX(bool flip)
{
    flipX_ = flip;
    if (Engine::Graphic* target = graphic())
        target->SetVerticesDirty();
}

void Flip::SetFlipY(bool flip)
{
    flipY_ = flip;
    if (Engine::Graphic* target = graphic())
        target->SetVerticesDirty();
}

void Flip::FlipUV(Engine::UIVertex& vertex1, Engine::UIVertex& vertex2) { std::swap(vertex1.uv0, vertex2.uv0); }

void Flip::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive() || !(flipX_ || flipY_))
        return;
    std::array<Engine::UIVertex, 4> quad;
    // Only whole quads are touched: of 10 vertices, the groups at 0 and 4 are handled and 8 and 9
    // stay.
    for (int first = 0; first + 3 < mesh.currentVertCount(); first += 4) {
        for (int i = 0; i < 4; ++i)
            mesh.PopulateUIVertex(quad[static_cast<std::size_t>(i)], first + i);
        if (flipY_) {
            FlipUV(quad[0], quad[1]);
            FlipUV(quad[2], quad[3]);
        }
        // Works on the coordinates already swapped above, so with both flags corner 0 trades with
        // 2 and 1 with 3.
        if (flipX_) {
            FlipUV(quad[0], quad[3]);
            FlipUV(quad[1], quad[2]);
        }
        for (int i = 0; i < 4; ++i)
            mesh.SetUIVertex(quad[static_cast<std::size_t>(i)], first + i);
    }
}

} // namespace Qor::UI::Canvas
