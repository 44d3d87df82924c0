/*
 * Turns the contents of a VertexHelper back into quads and compares them with expected
 * axis-aligned boxes for the image geometry tests. HasBoxes takes the quads from Quads() and
 * reports the first mismatch as text, so a failed EXPECT_TRUE shows the numbers.
 */
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/vertex_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace ImageMesh {

// The vertices of every quad, four at a time in the order they were added.
inline std::vector<std::array<Engine::UIVertex, 4>> Quads(const Engine::VertexHelper& mesh)
{
    // The division drops an incomplete last quad, so callers that need an exact number must check
    // the vertex count themselves.
    std::vector<std::array<Engine::UIVertex, 4>> quads(static_cast<std::size_t>(mesh.currentVertCount() / 4));
    for (std::size_t q = 0; q < quads.size(); ++q)
        for (int c = 0; c < 4; ++c)
            mesh.PopulateUIVertex(quads[q][static_cast<std::size_t>(c)], static_cast<int>(q) * 4 + c);
    return quads;
}

// An axis-aligned quad as (xMin, yMin, xMax, yMax) of its positions and of its uvs.
struct Box {
    Engine::Vector4 position;
    Engine::Vector4 uv;
};

// The tolerance is absolute and also serves for texture coordinates. A NaN on either side makes
// the comparison false.
inline bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }
inline bool Near(const Engine::Vector4& a, const Engine::Vector4& b)
{
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z) && Near(a.w, b.w);
}
inline std::string Text(const Engine::Vector4& v)
{
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ", " +
           std::to_string(v.w) + ")";
}

// The quads are the boxes, in order, each with its corners bottom left, top left, top
// right, bottom right.
inline ::testing::AssertionResult HasBoxes(const Engine::VertexHelper& mesh, const std::vector<Box>& boxes)
{
    const auto quads = Quads(mesh);
    // Comes before the loop, which indexes quads by the number of boxes.
    if (mesh.currentVertCount() != static_cast<int>(boxes.size()) * 4)
        return ::testing::AssertionFailure() << mesh.currentVertCount() << " vertices, not " << boxes.size() * 4;
    for (std::size_t q = 0; q < boxes.size(); ++q) {
        const auto& v = quads[q];
        // Two opposite corners define the box. The check below then ties the other two corners to
        // them, so a rotated, mirrored or skewed quad cannot pass as a matching box.
        const Engine::Vector4 position{v[0].position.x, v[0].position.y, v[2].position.x, v[2].position.y};
        const Engine::Vector4 uv{v[0].uv0.x, v[0].uv0.y, v[2].uv0.x, v[2].uv0.y};
        const bool ordered = Near(v[1].position.x, position.x) && Near(v[1].position.y, position.w) &&
                             Near(v[3].position.x, position.z) && Near(v[3].position.y, position.y) &&
                             Near(v[1].uv0.x, uv.x) && Near(v[1].uv0.y, uv.w) && Near(v[3].uv0.x, uv.z) &&
                             Near(v[3].uv0.y, uv.y);
        if (!ordered)
            return ::testing::AssertionFailure() << "quad " << q << " is not bottom left, top left, top right, bottom right";
        if (!Near(position, boxes[q].position) || !Near(uv, boxes[q].uv))
            return ::testing::AssertionFailure() << "quad " << q << " is " << Text(position) << " uv " << Text(uv)
                                                 << ", not " << Text(boxes[q].position) << " uv " << Text(boxes[q].uv);
    }
    return ::testing::AssertionSuccess();
}

} // namespace ImageMesh
