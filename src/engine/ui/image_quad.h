#pragma once

#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/ui/vertex_helper.h"

#include <array>

namespace Engine {

// The quad of an axis-aligned rectangle given as (xMin, yMin, xMax, yMax), its corners
// bottom left, top left, top right, bottom right, with the uv rectangle (in the same form)
// laid over it corner to corner.
inline void AddImageQuad(VertexHelper& mesh, const Vector4& position, const Vector4& uv, const Color32& color)
{
    mesh.AddUIVertexQuad(std::array<UIVertex, 4>{{
        {{position.x, position.y, 0.0f}, color, {uv.x, uv.y}},
        {{position.x, position.w, 0.0f}, color, {uv.x, uv.w}},
        {{position.z, position.w, 0.0f}, color, {uv.z, uv.w}},
        {{position.z, position.y, 0.0f}, color, {uv.z, uv.y}},
    }});
}

} // namespace Engine
