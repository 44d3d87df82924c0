#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/mesh.h"
#include "support/engine_fixture.h"

#include <vector>

namespace TrailTests {

// A trail object stepped by hand at 0.5 s a frame, moved between the frames.
class TrailTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.5f;

    // Long frames stay as long as they are.
    void SetUp() override { Engine::Time::SetMaximumDeltaTime(5.0f); }

    // Inactive when asked, so that fields set before the activation count at the wake.
    template <class Renderer>
    Renderer* Make(bool activate = true)
    {
        object = Engine::SceneObject::Create("Trail");
        object->SetActive(false);
        auto* renderer = object->AddComponent<Renderer>();
        if (activate)
            object->SetActive(true);
        return renderer;
    }
    // One frame with the object at x.
    void FrameAt(float x, float dt = kFrame)
    {
        object->transform()->SetPosition({x, 0, 0});
        Step(dt);
    }
    const Engine::Mesh& Drawn() const
    {
        return *object->GetComponent<Engine::MeshFilter>()->sharedMesh.Get();
    }
    Engine::SceneObject* object = nullptr;
};

} // namespace TrailTests
