#pragma once

#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace BehaviourTests {

// A behaviour test fixture on the navigation fixture mesh (tests/data/navigation, described
// in tests/engine/navigation/navigation_fixture.h): a 20 x 20 floor at y 0 around the origin
// and the one-way link "JumpAcross" from (0, 0, 9) to the island at (0, 0, 18).
template <class Base>
class OnNavMesh : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/navigation/content");
        auto* data = Engine::Resources::Load<Engine::NavMeshData>("TestNavMesh");
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->BuiltMesh(), nullptr);
        Engine::NavigationWorld::Current().SetMesh(data->BuiltMesh());
    }
    void TearDown() override
    {
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
        Base::TearDown();
    }

    static Engine::NavMeshAgent* Walker(const Engine::Vector3& at, const std::string& name = "Walker")
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<Engine::NavMeshAgent>();
    }
    static Engine::Vector3 At(const Engine::NavMeshAgent* agent) { return agent->transform()->position(); }
    // Horizontal: the mesh lies up to a cell height (0.1) above the authored floor.
    static float Flat(const Engine::Vector3& a, const Engine::Vector3& b)
    {
        return Engine::Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
    }
    // Steps frames until the test holds (checked after each), at most `limit`; the frame, or -1.
    int StepUntil(const std::function<bool()>& test, int limit = 2000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            this->Step();
            if (test())
                return frame;
        }
        return -1;
    }
};

} // namespace BehaviourTests
