/*
 * Fades a room by writing the alpha of the vertex colours in the meshes below it. In play the
 * change goes to a filter's own copy of the mesh, outside play to the shared mesh itself. The
 * component works on meshes it has collected, in a frame or through UpdateMeshes.
 */
#include "rendering/widgets/vertex_alpha.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/mesh.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Color;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::SceneObject;
using Mewsly::Rendering::VertexAlpha;

class VertexAlphaTest : public TestSupport::EngineTest {
protected:
    // Makes a new mesh for each call, so a test can change one without touching another.
    static Mesh* RedMesh()
    {
        Mesh* mesh = Engine::DataAsset::Create<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
    // A room with one dirty part below it.
    void SetUp() override
    {
        room = SceneObject::Create("Room");
        SceneObject* part = SceneObject::Create("Part");
        part->SetParent(room);
        filter = part->AddComponent<MeshFilter>();
        shared = RedMesh();
        filter->sharedMesh = shared;
        alpha = room->AddComponent<VertexAlpha>();
        // One frame for the component to collect the part's mesh before a test sets an alpha.
        Step();
    }
    static void ExpectAlpha(const Mesh& mesh, float a)
    {
        // Compares the whole colour, so a change to red, green or blue fails too.
        for (const Color& c : mesh.colors())
            EXPECT_EQ(c, (Color{1, 0, 0, a}));
    }
    SceneObject* room = nullptr;
    MeshFilter* filter = nullptr;
    Mesh* shared = nullptr;
    VertexAlpha* alpha = nullptr;
};

TEST_F(VertexAlphaTest, AlphaChangesOnlyTheAlphaOfTheObjectsOwnMesh)
{
    alpha->SetAlpha(0.5f);
    ASSERT_NE(filter->mesh(), shared);
    ExpectAlpha(*filter->mesh(), 0.5f);
    ExpectAlpha(*shared, 1.0f);
}

TEST_F(VertexAlphaTest, ADestroyedMeshIsCollectedAgain)
{
    alpha->SetAlpha(0.5f);
    Engine::Object::DestroyImmediate(filter->mesh());
    filter->sharedMesh = RedMesh();
    // No UpdateMeshes in between: SetAlpha itself has to notice that its mesh is gone and find the
    // new one.
    alpha->SetAlpha(0.25f);
    ASSERT_NE(filter->mesh(), nullptr);
    ExpectAlpha(*filter->mesh(), 0.25f);
}

TEST_F(VertexAlphaTest, OutsidePlayTheSharedMeshIsChanged)
{
    Engine::Application::SetPlaying(false);
    auto* filterOutside = SceneObject::Create("Outside")->AddComponent<MeshFilter>();
    Mesh* authored = RedMesh();
    filterOutside->sharedMesh = authored;
    auto* outside = filterOutside->sceneObject()->AddComponent<VertexAlpha>();
    // Called by hand because no frame runs here to collect the mesh.
    outside->UpdateMeshes();
    outside->SetAlpha(0.5f);
    // The playing state is application-wide, so it is restored before the checks.
    Engine::Application::SetPlaying(true);
    EXPECT_EQ(filterOutside->sharedMesh.Get(), authored);
    ExpectAlpha(*authored, 0.5f);
}

TEST_F(VertexAlphaTest, AMeshWithoutVertexColoursKeepsNone)
{
    filter->mesh()->SetColors({});
    // Collects again after the colours were removed, so that the alpha is not applied to the
    // earlier ones.
    alpha->UpdateMeshes();
    alpha->SetAlpha(0.5f);
    EXPECT_TRUE(filter->mesh()->colors().empty());
}

} // namespace
