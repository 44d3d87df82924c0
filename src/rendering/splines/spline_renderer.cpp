/*
 * Builds the ribbon mesh for a spline and renews it from LateUpdate when the vertices are flagged
 * or the arrays no longer fit the sample count. GenerateMesh then walks the curve, fills the
 * arrays and passes them on through UploadMesh. Mesh, solver and components are fetched or made on
 * first use. The setters for width and colour raise verticesDirty, but writing a public field such
 * as uvTiling directly does not, so SetVerticesDirty has to follow.
 */
#include "rendering/splines/spline_renderer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "rendering/trails/ribbon_triangles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Qor::Rendering {

namespace {

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

void SplineRenderer::SetWidth(float value)
{
    width = value;
    verticesDirty = true;
}

void SplineRenderer::SetColor(const Engine::Color& value)
{
    color = value;
    verticesDirty = true;
}

void SplineRenderer::SetColorCallback(ColorFunction callback)
{
    colorCallback = std::move(callback);
    verticesDirty = true;
}

// Two samples are the least that give a quad, and they keep the division by n - 1 in GenerateMesh
// away from zero.
int SplineRenderer::SampleCount() const { return std::max(steps, 2); }

Engine::Mesh* SplineRenderer::Mesh()
{
    if (!mesh_)
        mesh_ = Engine::DataAsset::Create<Engine::Mesh>();
    return mesh_.Get();
}

const SplineRenderer::CatmullRomSolver& SplineRenderer::Spline()
{
    // The solver gets its own copy of the points. GetPointOnPath can also be the first use, so the
    // points must be set before that call or the first build.
    if (!solver_)
        solver_.emplace(points);
    return *solver_;
}

Engine::MeshRenderer* SplineRenderer::MeshRendererComponent()
{
    if (!meshRenderer_) {
        Engine::SceneObject* object = cachedSceneObject();
        meshRenderer_ = object->GetComponent<Engine::MeshRenderer>();
        if (!meshRenderer_)
            meshRenderer_ = object->AddComponent<Engine::MeshRenderer>();
    }
    return meshRenderer_.Get();
}

Engine::MeshFilter* SplineRenderer::MeshFilterComponent()
{
    if (!meshFilter_) {
        Engine::SceneObject* object = cachedSceneObject();
        meshFilter_ = object->GetComponent<Engine::MeshFilter>();
        if (!meshFilter_)
            meshFilter_ = object->AddComponent<Engine::MeshFilter>();
    }
    return meshFilter_.Get();
}

void SplineRenderer::OnEnable()
{
    CachedComponent::OnEnable();
    if (Engine::MeshRenderer* renderer = MeshRendererComponent())
        renderer->SetEnabled(true);
}

void SplineRenderer::OnDisable()
{
    // Reads the handle directly, so that disabling does not add a renderer that was not there.
    if (Engine::MeshRenderer* renderer = meshRenderer_.Get())
        renderer->SetEnabled(false);
}

void SplineRenderer::OnDestroy()
{
    if (Engine::Mesh* mesh = mesh_.Get())
        Engine::Object::Destroy(mesh);
    CachedComponent::OnDestroy();
}

void SplineRenderer::LateUpdate()
{
    if (verticesDirty || TrianglesDirty())
        GenerateMesh();
}

// Compares sizes only: 10 samples need 20 vertices and 9 quads, so 54 indices. A changed step
// count is noticed here without a flag, and asking the mesh as well catches triangles cleared from
// outside.
bool SplineRenderer::TrianglesDirty()
{
    const auto n = static_cast<std::size_t>(SampleCount());
    const std::size_t indexCount = 6 * n - 6;
    return vertices.empty() || vertices.size() != 2 * n || indices.empty() || indices.size() != indexCount ||
           Mesh()->GetTriangles(0).size() != indexCount;
}

// The callback goes by t, the fades by distance. With fadeInDistance 2, alpha is scaled by 0.25 at
// length 0.5; with fadeOutDistance 2 and pathLength 10, by 0.5 at length 9. Where the two ranges
// overlap, the fade-in wins.
Engine::Color SplineRenderer::SampleColor(float t, float runningLength) const
{
    Engine::Color sample = colorCallback ? colorCallback(t) : color;
    if (fadeInDistance > 0.0f && runningLength < fadeInDistance)
        sample.a *= Engine::Mathf::Clamp01(runningLength / fadeInDistance);
    else if (fadeOutDistance > 0.0f && runningLength > pathLength - fadeOutDistance)
        sample.a *= Engine::Mathf::Clamp01((pathLength - runningLength) / fadeOutDistance);
    return sample;
}

void SplineRenderer::GenerateMesh()
{
    if (Engine::MeshFilter* filter = MeshFilterComponent())
        filter->sharedMesh = Mesh();
    const CatmullRomSolver& spline = Spline();
    if (!spline.valid()) {
        // Nothing can be drawn; said once, as the spline is never made again.
        if (!warnedOfTooFewPoints_) {
            // The arrays are still empty here, so TrianglesDirty stays true and LateUpdate comes
            // back every time; the flag keeps the log to one warning.
            warnedOfTooFewPoints_ = true;
            Engine::Log::Warning("Spline renderer on " + cachedSceneObject()->name() + ": " +
                                     std::to_string(spline.points().size()) +
                                     " points, a spline needs at least 4; nothing is drawn.",
                                 this);
        }
        Mesh()->Clear();
        verticesDirty = false;
        return;
    }

    const int n = SampleCount();
    const bool trianglesDirty = TrianglesDirty();
    if (trianglesDirty) {
        const auto count = static_cast<std::size_t>(n);
        pathPoints.assign(count, Engine::Vector3::zero);
        vertices.assign(2 * count, Engine::Vector3::zero);
        uvs.assign(2 * count, Engine::Vector2{0.0f, 0.0f});
        colors.assign(2 * count, Engine::Color());
    } else if (!verticesDirty) {
        UploadMesh(false);
        return;
    }

    // Set before the loop because SampleColor measures the fade-out from it.
    pathLength = spline.GetSegmentedLength(n);
    Engine::Vector3 previous = spline.PointAt(0.0f);
    Engine::Vector3 previousSide = Engine::Vector3::zero;
    float runningLength = 0.0f;
    for (int j = 0; j < n; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(n - 1);
        const Engine::Vector3 p = spline.PointAt(t);
        runningLength += Engine::Vector3::Distance(previous, p);
        previous = p;

        // Where the curve stands still or runs along z there is no side to it: the ribbon
        // keeps the side it had at the sample before.
        const Engine::Vector3 across =
            Engine::Vector3::Cross(Engine::Vector3::forward, spline.GetVelocity(t)).Normalized();
        // NaN would pass the test against zero, hence the separate finite check. At the first
        // sample previousSide is still zero, so a degenerate start puts both vertices on the point
        // itself.
        const bool degenerate = across.SqrMagnitude() == 0.0f || !IsFinite(across);
        const Engine::Vector3 side = degenerate ? previousSide : across * width * 0.5f;
        previousSide = side;

        const auto a = static_cast<std::size_t>(2 * j);
        pathPoints[static_cast<std::size_t>(j)] = p;
        vertices[a] = p - side;
        vertices[a + 1] = p + side;
        const float u = runningLength * uvTiling;
        uvs[a] = {u, 0.0f};
        uvs[a + 1] = {u, 1.0f};
        const Engine::Color sample = SampleColor(t, runningLength);
        colors[a] = sample;
        colors[a + 1] = sample;
    }

    if (trianglesDirty) {
        // Clearing first keeps old indices from pointing past the end of a shorter vertex array.
        Mesh()->Clear();
        FillRibbonTriangles(indices, n - 1);
    }
    UploadMesh(trianglesDirty);
    verticesDirty = false;
}

void SplineRenderer::UploadMesh(bool withTriangles)
{
    Engine::Mesh* mesh = Mesh();
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
    mesh->SetColors(colors);
    if (withTriangles)
        mesh->SetTriangles(indices); // as the first and only sub-mesh
}

} // namespace Qor::Rendering
