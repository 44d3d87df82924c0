#include "rendering/trails/advanced_trail_renderer.h"

#include "engine/rendering/renderer.h"
#include "trail_fixture.h"

using namespace Engine;
using namespace TrailTests;
using Qor::Rendering::AdvancedTrailRenderer;

namespace {

class AdvancedTrailRendererTest : public TrailTest {};

TEST_F(AdvancedTrailRendererTest, SectionsKeepTheUpAndRightAxesOfTheirEmission)
{
    auto* trail = Make<AdvancedTrailRenderer>();
    FrameAt(0);
    FrameAt(1);
    // Turned a quarter about x after two emissions: up becomes +z, right stays +x.
    object->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    FrameAt(2);
    ASSERT_EQ(trail->activeTrail->sections.size(), 3u);
    const Mesh& mesh = Drawn();
    const Matrix4x4 toLocal = object->transform()->worldToLocalMatrix();
    const auto near = [](const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-5f; };
    // The oldest section: offset along the world up it had, normal its world right.
    EXPECT_TRUE(near(mesh.vertices()[0], toLocal.MultiplyPoint3x4({0, 0.5f, 0})));
    EXPECT_TRUE(near(mesh.normals()[0], toLocal.MultiplyVector({1, 0, 0})));
    // The newest: the turned up axis, +z in the world.
    const Vector3 up = object->transform()->up();
    EXPECT_TRUE(near(mesh.vertices()[4], toLocal.MultiplyPoint3x4(Vector3{2, 0, 0} + up * 0.5f)));
    EXPECT_TRUE(near(mesh.normals()[5], mesh.normals()[4]));
}

TEST_F(AdvancedTrailRendererTest, ItAlwaysCastsShadowsAndBlendsProbes)
{
    Make<AdvancedTrailRenderer>();
    auto* renderer = object->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->castShadows);
    EXPECT_TRUE(renderer->useLightProbes);
    EXPECT_FALSE(renderer->receiveShadows);
}

} // namespace
