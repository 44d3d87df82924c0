/*
 * Checks generated shapes by geometric rules that hold whatever their tessellation, rather than by
 * lists of vertices. A table of shapes drives two parameterised tests: one inspects the triangles
 * of a directly built mesh, the other loads the same shape from a scene document and compares it
 * with a direct build. The plain tests after them fix the counts for a cube and a quad, and what
 * happens to bad settings and on a second build.
 */
#include "engine/rendering/primitive_mesh.h"

#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

using namespace Engine;

namespace {

struct ShapeCase {
    PrimitiveShape shape;
    // Serves both as the value in the scene document and as the suffix of the test name, so it may
    // hold only letters, digits and underscores.
    const char* name;
    bool closed;    // a surface without holes: its outward face areas cancel out
    Vector3 extent; // the size of its bounds
};

const ShapeCase shapeCases[] = {
    {PrimitiveShape::Cube, "Cube", true, {1, 1, 1}},
    {PrimitiveShape::Sphere, "Sphere", true, {1, 1, 1}},
    {PrimitiveShape::Cylinder, "Cylinder", true, {1, 1, 1}},
    {PrimitiveShape::Quad, "Quad", false, {1, 1, 0}},
};

// EngineTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class PrimitiveMeshShapeTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<ShapeCase> {};

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) { return (a - b).Magnitude() <= tolerance; }

// Every triangle has area and faces the way its vertices' normals point; a closed shape's
// triangles also face away from its centre, so a renderer culling back faces keeps the
// outside and lighting from the normals matches the winding.
TEST_P(PrimitiveMeshShapeTest, TrianglesFaceOutwardsAlongTheNormalsAndFitTheUnitBox)
{
    const ShapeCase& shape = GetParam();
    // Twelve is divisible by four, so evenly spaced points can lie on both axes of a circle and
    // the bounds reach the full width of 1.
    PrimitiveMesh* mesh = PrimitiveMesh::Create(shape.shape, 12);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(mesh->uv().size(), v.size());
    ASSERT_EQ(mesh->subMeshCount(), 1);
    const auto& t = mesh->triangles();
    ASSERT_EQ(t.size() % 3, 0u);
    Vector3 areaSum = Vector3::zero;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // Indices are checked with ASSERT because the lines below use them to read the vertices.
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(t[i + k] >= 0 && t[i + k] < static_cast<int>(v.size())) << "triangle " << i / 3;
        const Vector3& a = v[t[i]];
        const Vector3& b = v[t[i + 1]];
        const Vector3& c = v[t[i + 2]];
        // The cross product points to the side the winding faces, and its length is twice the
        // area: half of a unit square gives 1.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        ASSERT_GT(face.Magnitude(), 1e-6f) << "triangle " << i / 3 << " has no area";
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(Vector3::Dot(face, n[t[i + k]]), 0.0f) << "triangle " << i / 3 << " against its normals";
        // The shapes are centred on the origin, so the middle of a triangle also serves as its
        // outward direction.
        if (shape.closed) {
            EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3 << " faces inwards";
        }
        // Over a closed surface these vectors cancel. In a cube, opposite sides contribute 2 and
        // -2 along their axis; losing one triangle would leave a remainder of length 1.
        areaSum += face;
    }
    if (shape.closed) {
        EXPECT_TRUE(Near(areaSum, Vector3::zero)) << "the surface has a hole";
    }
    for (const Vector3& normal : n)
        EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(Near(mesh->bounds().center, Vector3::zero));
    EXPECT_TRUE(Near(mesh->bounds().size(), shape.extent, 1e-3f));
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

// A filter names its mesh in the scene file; the mesh is built from its authored shape.
TEST_P(PrimitiveMeshShapeTest, ASceneFileBuildsTheShapeItNames)
{
    const ShapeCase& shape = GetParam();
    // The JSON library turns a brace list into an object when all its elements are pairs that
    // start with a string, and into an array otherwise. The extra braces around the single object
    // and the single component make them arrays of one.
    const nlohmann::json document = {
        {"objects",
         {{{"name", "Thing"},
           {"components",
            {{{"type", "Engine.MeshFilter"},
              {"fields",
               {{"sharedMesh", {{"type", "Engine.PrimitiveMesh"}, {"fields", {{"shape", shape.name}, {"segments", 12}}}}}}}}}}}}}};
    Scene& scene = *runtime().CreateScene("Probe");
    ASSERT_TRUE(SceneLoader::Build(scene, document, "Probe"));
    auto* filter = scene.GetRootObjects().at(0)->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // The field is a handle to a plain Mesh, so the cast proves that the type named in the
    // document was created.
    auto* mesh = dynamic_cast<PrimitiveMesh*>(filter->sharedMesh.Get());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->shape, shape.shape);
    const PrimitiveMesh* built = PrimitiveMesh::Create(shape.shape, 12);
    EXPECT_EQ(mesh->vertices().size(), built->vertices().size());
    EXPECT_EQ(mesh->triangles(), built->triangles());
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshShapeTest, ::testing::ValuesIn(shapeCases),
                         [](const auto& shapeCase) { return std::string(shapeCase.param.name); });

class PrimitiveMeshTest : public TestSupport::EngineTest {};

TEST_F(PrimitiveMeshTest, ACubeHasFourVerticesOfItsOwnPerSide)
{
    // Six sides of four vertices make 24, and two triangles a side make 36 indices. Corners are
    // not shared, since the three sides that meet there need different normals.
    const PrimitiveMesh* cube = PrimitiveMesh::Create(PrimitiveShape::Cube);
    EXPECT_EQ(cube->vertices().size(), 24u);
    EXPECT_EQ(cube->triangles().size(), 36u);
}

TEST_F(PrimitiveMeshTest, SegmentsOutsideTheRangeAreLimitedWithAWarning)
{
    PrimitiveMesh* few = PrimitiveMesh::Create(PrimitiveShape::Cylinder, 1);
    // The limited value is written back to the field, so it agrees with the geometry that was
    // built.
    EXPECT_EQ(few->segments, PrimitiveMesh::minSegments);
    EXPECT_FALSE(few->triangles().empty());
    PrimitiveMesh* many = PrimitiveMesh::Create(PrimitiveShape::Sphere, 100000);
    EXPECT_EQ(many->segments, PrimitiveMesh::maxSegments);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
}

TEST_F(PrimitiveMeshTest, AnUnknownShapeBuildsACubeWithAWarning)
{
    PrimitiveMesh* mesh = PrimitiveMesh::Create(static_cast<PrimitiveShape>(42));
    // The fallback also replaces the stored shape, not just the geometry.
    EXPECT_EQ(mesh->shape, PrimitiveShape::Cube);
    EXPECT_EQ(mesh->vertices().size(), 24u);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
}

TEST_F(PrimitiveMeshTest, BuildingAgainReplacesTheGeometry)
{
    PrimitiveMesh* mesh = PrimitiveMesh::Create(PrimitiveShape::Sphere, 8);
    mesh->shape = PrimitiveShape::Quad;
    // Build works from the current field values. Exactly 4 vertices and 6 indices show that
    // nothing of the sphere was kept or appended to.
    mesh->Build();
    EXPECT_EQ(mesh->vertices().size(), 4u);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->normals().size(), 4u);
}

} // namespace
