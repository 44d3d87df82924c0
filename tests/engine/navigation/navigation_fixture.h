#pragma once

#include "support/engine_fixture.h"

#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace NavigationTests {

// The fixture mesh (tests/data/navigation): a 20 x 20 floor at y 0, its west half
// (x < 0) "Walkable" and its east half "Playroom" (area 3); a wall from (-5.5, 0, -10) to
// (-4.5, 2, 6); an island from (-3, 0, 17) to (3, 0, 23) that only the one-way "Jump" link
// "JumpAcross" from (0, 0, 9) to (0, 0, 18) reaches. The build for the agents' radius keeps
// the surface about 0.6 from every edge (at z 9.4 on the floor's north edge), and it lies a
// cell height (0.1) above the authored floor.
class NavigationTest : public TestSupport::EngineTest {
protected:
    static constexpr int Playroom = 3;
    static constexpr int PlayroomMask = 1 << Playroom;
    static constexpr int NoJumpMask = ~(1 << Engine::NavMeshData::JumpArea);

    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/navigation/content");
        Install();
    }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    // Loads the fixture and makes its mesh the active one in the current runtime.
    void Install()
    {
        data_ = Engine::Resources::Load<Engine::NavMeshData>("TestNavMesh");
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(data_->BuiltMesh(), nullptr);
        Engine::NavigationWorld::Current().SetMesh(data_->BuiltMesh());
    }

    Engine::NavMeshAgent* Agent(const Engine::Vector3& at, const std::string& name = "Cat")
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<Engine::NavMeshAgent>();
    }

    // Steps frames until the test holds (checked after each), at most `limit`; the frames run.
    int StepUntil(const std::function<bool()>& test, int limit = 2000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (test())
                return frame;
        }
        return -1;
    }

    // Horizontal: the mesh lies up to a cell height (0.1) above the authored floor.
    static float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b)
    {
        return Engine::Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
    }
    static Engine::Vector3 Position(const Engine::NavMeshAgent* agent) { return agent->transform()->position(); }

    Engine::NavMeshData* data_ = nullptr;
};

} // namespace NavigationTests
