#pragma once

#include "scene_object_fixture.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_agent.h"
#include "game/world/world_agent.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace BehaviourTests {

// Actions on the hotel's walking agents and cats, called directly on agents of the test.
class WorldAgentActionTest : public SceneObjectActionTest {
protected:
    // A walking agent (a cat by default) with its navigation agent, standing at the point.
    template <class Agent = Mewsly::CatAgent>
    static Agent* AgentAt(const Engine::Vector3& at, const std::string& name = "Walker")
    {
        Engine::SceneObject* object = Object(name, at);
        object->AddComponent<Engine::NavMeshAgent>();
        if constexpr (std::is_same_v<Agent, Mewsly::CatAgent>)
            object->AddComponent<Mewsly::CatAnimation>();
        return object->AddComponent<Agent>();
    }
    // An action on the object, its inputs set, entered at once.
    template <class A>
    static A* On(Engine::SceneObject* object, const std::function<void(A&)>& inputs = {})
    {
        A* action = Make<A>();
        action->sceneObject = Holding(object);
        if (inputs)
            inputs(*action);
        action->OnEnter();
        return action;
    }
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> found;
        for (const Engine::LogMessage& message : log_.Messages())
            if (message.type == Engine::LogType::Warning)
                found.push_back(message.message);
        return found;
    }
};

} // namespace BehaviourTests
