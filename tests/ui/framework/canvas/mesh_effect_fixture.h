/*
 * Builds small meshes of known geometry and reads them back, so that tests can compare vertices
 * before and after a mesh effect. A test fills a VertexHelper with Quads, hands it to an effect
 * made by MakeEffect and takes the result out with VerticesOf. The functions are inline because
 * more than one test source includes them.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/vertex_helper.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace CanvasTest {

inline Engine::UIVertex Vertex(float x, float y, Engine::Color32 color = {255, 255, 255, 255}, Engine::Vector2 uv = {})
{
    return {{x, y, 0.0f}, color, uv};
}

// Quads of the size, side by side along x from x = 0, their corners in an image's order:
// bottom-left, top-left, top-right, bottom-right.
inline Engine::VertexHelper Quads(int count, Engine::Color32 color = {255, 255, 255, 255}, float width = 10.0f,
                                  float height = 20.0f)
{
    Engine::VertexHelper mesh;
    for (int q = 0; q < count; ++q) {
        // Neighbours touch but share no vertices: at the default width quad 2 runs from x = 20 to
        // 30, and n quads hold 4n vertices.
        const float left = q * width;
        mesh.AddUIVertexQuad({Vertex(left, 0, color, {0, 0}), Vertex(left, height, color, {0, 1}),
                              Vertex(left + width, height, color, {1, 1}), Vertex(left + width, 0, color, {1, 0})});
    }
    return mesh;
}

// Copies the vertices in index order. The count may differ from the input's after an effect that
// rebuilds the mesh from its triangle stream, which has six vertices per quad and not four.
inline std::vector<Engine::UIVertex> VerticesOf(const Engine::VertexHelper& mesh)
{
    std::vector<Engine::UIVertex> vertices(static_cast<std::size_t>(mesh.currentVertCount()));
    for (int i = 0; i < mesh.currentVertCount(); ++i)
        mesh.PopulateUIVertex(vertices[static_cast<std::size_t>(i)], i);
    return vertices;
}

// Each channel within one step of the expected: 8-bit conversions truncate.
inline ::testing::AssertionResult NearColor(const Engine::Color32& actual, const Engine::Color32& expected)
{
    // Held as int so that a difference can be negative: 100 against 101 passes, 100 against 102
    // fails.
    const int channels[4][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b},
                                {actual.a, expected.a}};
    for (const auto& channel : channels)
        if (std::abs(channel[0] - channel[1]) > 1)
            return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << ", " << int(actual.a) << ") is not near ("
                                                 << int(expected.r) << ", " << int(expected.g) << ", "
                                                 << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

// A fresh runtime in which effects sit on objects of their own.
class MeshEffectFixture : public TestSupport::EngineTest {
public:
    template <class Effect>
    Effect* MakeEffect(const std::string& name = "Effect")
    {
        // The name matters to tests that look for an outline's warning, which quotes it.
        return Engine::SceneObject::Create(name)->AddComponent<Effect>();
    }
};

} // namespace CanvasTest
