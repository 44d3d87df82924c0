/*
 * Checks that turning screen points into rays and world points undoes the camera's own projection.
 * The fixture sets an 800 by 600 screen and a camera that is both moved and turned, and each test
 * runs once in perspective and once orthographic. Expected values come from the camera itself, by
 * projecting a world point and converting it back.
 */
#include "engine/rendering/camera_rays.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraRaysTest : public TestSupport::EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Screen::SetResolution(800, 600);
        SceneObject* object = SceneObject::Create("Camera");
        // A position off the origin and two tilted axes make a swapped or missing step in the view
        // transform visible.
        object->transform()->SetPosition({1, 2, -10});
        object->transform()->SetEulerAngles({10, 20, 0});
        camera = object->AddComponent<Camera>();
        camera->orthographic = GetParam();
    }
    Camera* camera = nullptr;
};

TEST_P(CameraRaysTest, TheRayThroughAProjectedPointPassesThroughIt)
{
    const Vector3 world{2, 3, 5};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Ray ray = ScreenPointToRay(*camera, screen);
    // The dot product is the distance along the ray to the point nearest world, given a direction
    // of unit length. That nearest point equals world only if the ray passes through it.
    const Vector3 onRay = ray.GetPoint(Vector3::Dot(world - ray.origin(), ray.direction()));
    ExpectNear(onRay, world);
    // The ray starts on the near plane and heads away from the camera.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin()).z, camera->nearClipPlane, 1e-3f);
    EXPECT_GT(Vector3::Dot(ray.direction(), camera->transform()->forward()), 0.0f);
}

TEST_P(CameraRaysTest, ScreenToWorldUndoesWorldToScreen)
{
    // The depths range from a point about one unit ahead of the camera to one forty units along z.
    // WorldToScreenPoint returns depth in z, which the way back needs.
    for (const Vector3 world : {Vector3{2, 3, 5}, Vector3{-4, 0, 30}, Vector3{1, 2.5f, -9}}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(ScreenToWorldPoint(*camera, screen), world);
    }
}

TEST_P(CameraRaysTest, TheScreenCentreLooksAlongTheCameraForward)
{
    // Half of 800 by 600, where the ray has no sideways tilt in either projection.
    const Ray ray = ScreenPointToRay(*camera, {400, 300, 0});
    ExpectNear(ray.direction(), camera->transform()->forward(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRaysTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Orthographic" : "Perspective"; });

} // namespace
