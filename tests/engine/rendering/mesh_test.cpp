/*
 * Feeds one small triangle through Mesh and MeshFilter and compares the derived geometry with
 * values worked out by hand. The tests take their input from the same helper, so the expected
 * indices and positions go back to its three vertices and its one winding. They cover normals,
 * index lists per sub-mesh, combining under a matrix, and who owns the mesh a filter hands out.
 * The last one depends on the global playing state and switches it back before it ends.
 */
#include "engine/rendering/mesh.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class MeshTest : public TestSupport::EngineTest {
protected:
    // The order 0, 2, 1 makes the face look up: (0,0,1) cross (1,0,0) is (0,1,0). With 0, 1, 2 the
    // normals test would get the opposite direction.
    static Mesh* Triangle()
    {
        Mesh* mesh = DataAsset::Create<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        mesh->SetTriangles({0, 2, 1});
        mesh->SetColors({Color::red, Color::red, Color::red});
        return mesh;
    }
};

TEST_F(MeshTest, NormalsAreRecalculatedFromTheWindingOfTheTriangles)
{
    Mesh* mesh = Triangle();
    mesh->RecalculateNormals();
    EXPECT_THAT(mesh->normals(), ElementsAre(Vector3::up, Vector3::up, Vector3::up));
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnTrianglesAndClearEmptiesAll)
{
    Mesh* mesh = Triangle();
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({2, 1, 0}, 1);
    EXPECT_THAT(mesh->GetTriangles(0), ElementsAre(0, 2, 1));
    EXPECT_THAT(mesh->triangles(), ElementsAre(0, 2, 1, 2, 1, 0));
    // Only sub-meshes 0 and 1 exist here, so index 5 must log one error.
    mesh->SetTriangles({0, 1, 2}, 5);
    EXPECT_EQ(log_.Count(LogType::Error), 1);
    mesh->Clear();
    EXPECT_TRUE(mesh->vertices().empty());
    EXPECT_EQ(mesh->subMeshCount(), 0);
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero);
}

TEST_F(MeshTest, CombiningMovesEachMeshByItsMatrixAndMergesTheSubMeshes)
{
    Mesh* a = Triangle();
    Mesh* b = Triangle();
    b->SetSubMeshCount(2);
    b->SetTriangles({1, 0, 2}, 1);
    Mesh* combined = DataAsset::Create<Mesh>();
    const CombineInstance instances[] = {{a, Matrix4x4::identity},
                                         {b, Matrix4x4::TRS({0, 5, 0}, Quaternion::identity, {2, 2, 2})}};
    // Indices of b shift by the three vertices of a, so its 0, 2, 1 becomes 3, 5, 4. Its vertex
    // (1,0,0) is scaled by 2 and then raised by 5, giving (2,5,0).
    combined->CombineMeshes(instances);
    EXPECT_THAT(combined->vertices(), ElementsAre(Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1},
                                                  Vector3{0, 5, 0}, Vector3{2, 5, 0}, Vector3{0, 5, 2}));
    EXPECT_EQ(combined->subMeshCount(), 1);
    EXPECT_THAT(combined->triangles(), ElementsAre(0, 2, 1, 3, 5, 4, 4, 3, 5));
    EXPECT_EQ(combined->colors().size(), 6u);
    EXPECT_EQ(combined->bounds().max(), (Vector3{2, 5, 2}));

    // Unmerged, there is one sub-mesh per instance, and the second holds just the first triangle
    // of b.
    combined->CombineMeshes(instances, false);
    EXPECT_EQ(combined->subMeshCount(), 2);
    EXPECT_THAT(combined->GetTriangles(1), ElementsAre(3, 5, 4));
}

TEST_F(MeshTest, AFilterMakesItsOwnCopyOnFirstUseWhilePlayingAndDestroysItWithItself)
{
    Mesh* shared = Triangle();
    auto* filter = SceneObject::Create("Filter")->AddComponent<MeshFilter>();
    filter->sharedMesh = shared;
    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh.Get(), own);
    EXPECT_EQ(own->vertices(), shared->vertices());
    // The handle shows whether the copy is alive without reading through a pointer that may
    // dangle.
    const Handle<Mesh> kept(own);
    Object::DestroyImmediate(filter->sceneObject());
    Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(IsAlive(shared));

    Application::SetPlaying(false);
    auto* editing = SceneObject::Create("Editing")->AddComponent<MeshFilter>();
    editing->sharedMesh = shared;
    EXPECT_EQ(editing->mesh(), shared);
    Application::SetPlaying(true);
}

} // namespace
