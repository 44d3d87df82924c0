#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/pools/object_pool.h"

#include <vector>

namespace Qor::Rendering {

// One ribbon of a trail renderer with its sections, oldest first, and the arrays its last
// build filled; pooled, as are its sections.
template <class Section>
class Trail : public IPoolObject {
public:
    static constexpr std::size_t kInitialArraySize = 32;

    std::vector<Pooled<Section>> sections;
    std::vector<Engine::Vector3> vertices = std::vector<Engine::Vector3>(kInitialArraySize);
    std::vector<Engine::Color> colors = std::vector<Engine::Color>(kInitialArraySize);
    std::vector<Engine::Vector2> uv = std::vector<Engine::Vector2>(kInitialArraySize);
    std::vector<Engine::Vector3> normals = std::vector<Engine::Vector3>(kInitialArraySize);
    std::vector<int> triangles;
    bool active = false;
    // Copied from the renderer when the trail starts.
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    bool useCurve = false;
    Engine::AnimationCurve width;
    bool keepWidth = false;
    int numVertices = 0;
    int numTriangles = 0; // quads built by the last update
    float time = 0.0f;    // age in seconds
    float length = 0.0f;  // the sum of its sections' distances

    void OnReturnedToPool() noexcept override
    {
        sections.clear(); // each goes back to its pool
        active = false;
        time = 0.0f;
        length = 0.0f;
        useCurve = false;
        keepWidth = false;
        startWidth = 0.0f;
        endWidth = 0.0f;
        width = Engine::AnimationCurve();
        numVertices = 0;
        numTriangles = 0;
    }
};

} // namespace Qor::Rendering
