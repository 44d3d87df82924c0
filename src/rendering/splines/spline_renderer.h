#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/splines/catmull_rom_solver.h"

#include <functional>
#include <optional>
#include <vector>

namespace Qor::Rendering {

// A flat ribbon along a Catmull-Rom spline through authored points in the object's space: as
// wide as `width`, its texture repeating `uvTiling` times per unit of length, coloured by the
// callback or `color`, fading in over its first `fadeInDistance` and out over its last
// `fadeOutDistance`. The sides lie across the curve in the object's x-y plane.
class SplineRenderer : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using CatmullRomSolver = Qor::Rendering::CatmullRomSolver;
    using ColorFunction = std::function<Engine::Color(float)>;

    int steps = 10; // samples along the spline; fewer than 2 count as 2
    float width = 1.0f;
    float uvTiling = 1.0f;
    float fadeInDistance = 0.0f;  // 0: no fade
    float fadeOutDistance = 0.0f; // 0: no fade
    // The first and last act as the end tangents; at least four are needed.
    std::vector<Engine::Vector3> points{{-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {-2, 0, 0}};
    Engine::Color color = Engine::Color::white;
    ColorFunction colorCallback; // by spline parameter 0..1; `color` when unset
    bool verticesDirty = true;
    float pathLength = 0.0f; // the segmented length of the last build

    // The last build: one path point per sample, two vertices (with their uv and colour) per
    // sample, six indices per quad between neighbouring samples.
    std::vector<Engine::Vector3> pathPoints;
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices;

    float Width() const { return width; }
    void SetWidth(float value);
    int Steps() const { return steps; }
    // The new count is picked up by the next update.
    void SetSteps(int value) { steps = value; }
    // The live list. The spline is made from it once, at its first use.
    std::vector<Engine::Vector3>& Points() { return points; }
    Engine::Color Color() const { return color; }
    void SetColor(const Engine::Color& value);
    const ColorFunction& ColorCallback() const { return colorCallback; }
    void SetColorCallback(ColorFunction callback);
    void SetVerticesDirty() { verticesDirty = true; }

    // Made on first use and kept.
    Engine::Mesh* Mesh();
    const CatmullRomSolver& Spline();
    // The point at a fraction (0..1) of the spline's arc length.
    Engine::Vector3 GetPointOnPath(float t) { return Spline().PointAtLength(t); }

    // Rebuilds what is dirty and hands the arrays to the mesh.
    void GenerateMesh();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int SampleCount() const;
    bool TrianglesDirty();
    Engine::MeshRenderer* MeshRendererComponent();
    Engine::MeshFilter* MeshFilterComponent();
    Engine::Color SampleColor(float t, float runningLength) const;
    void UploadMesh(bool withTriangles);

    Engine::Handle<Engine::Mesh> mesh_;
    std::optional<CatmullRomSolver> solver_;
    Engine::Handle<Engine::MeshRenderer> meshRenderer_;
    Engine::Handle<Engine::MeshFilter> meshFilter_;
    bool warnedOfTooFewPoints_ = false;
};

} // namespace Qor::Rendering
