#pragma once

#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"
#include "rendering/splines/spline_renderer.h"
#include "support/engine_fixture.h"

#include <vector>

namespace SplineTests {

// Nodes whose curve runs straight along x from 0 to 2 at a steady speed: the point at t is
// (2t, 0, 0), so running lengths are easy to read.
inline std::vector<Engine::Vector3> StraightNodes() { return {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}; }

// A bent curve from the origin to (2, 0, 0), bulging up to (1, 0.5, 0) half way.
inline std::vector<Engine::Vector3> ArchNodes() { return {{0, -4, 0}, {0, 0, 0}, {2, 0, 0}, {2, -4, 0}}; }

// A spline renderer on its own object, its fields set before it wakes.
class SplineTest : public TestSupport::EngineTest {
protected:
    Qor::Rendering::SplineRenderer* Make(std::vector<Engine::Vector3> nodes, int steps)
    {
        object = Engine::SceneObject::Create("Spline");
        object->SetActive(false);
        spline = object->AddComponent<Qor::Rendering::SplineRenderer>();
        spline->points = std::move(nodes);
        spline->steps = steps;
        object->SetActive(true);
        return spline;
    }
    const Engine::Mesh& Drawn() const { return *spline->Mesh(); }

    Engine::SceneObject* object = nullptr;
    Qor::Rendering::SplineRenderer* spline = nullptr;
};

} // namespace SplineTests
