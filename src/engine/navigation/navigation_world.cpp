/*
 * Holds the active mesh and steps the tracked agents once per navigation phase. The constructor
 * hooks Run into the runtime with a raw this, so the world must stay at its address while the hook
 * can fire.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_mesh.h"

#include <algorithm>

namespace Engine {

NavigationWorld::NavigationWorld()
{
    Runtime::Current().AddPhaseHook(FramePhase::Navigation, [this] { Run(Time::deltaTime()); });
}

NavigationWorld& NavigationWorld::Current() { return Runtime::Current().Service<NavigationWorld>(); }

NavigationMesh* NavigationWorld::ActiveMesh()
{
    return Runtime::TryCurrent() ? Current().mesh_.get() : nullptr;
}

void NavigationWorld::SetMesh(std::shared_ptr<NavigationMesh> mesh)
{
    mesh_ = std::move(mesh);
    ++meshes_;
}

// The high half counts SetMesh calls, the low half the mesh's own changes, so swapping one
// unchanged mesh for another still alters the value.
std::uint64_t NavigationWorld::revision() const { return (meshes_ << 32) + (mesh_ ? mesh_->revision() : 0); }

void NavigationWorld::Track(NavMeshAgent* agent) { Current().agents_.emplace_back(agent); }

void NavigationWorld::Run(float deltaTime)
{
    // Agents enabled during the phase wait for the next one.
    const std::size_t count = agents_.size();
    bool dead = false;
    // Indexed because a step may track new agents and reallocate the vector; dead handles are
    // erased only after the loop.
    for (std::size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = agents_[i].Get();
        if (!agent) {
            dead = true;
            continue;
        }
        if (agent->isActiveAndEnabled() && !agent->IsDestroyRequested())
            RunLogged([&] { agent->NavigationStep(deltaTime); }, agent);
    }
    if (dead)
        std::erase_if(agents_, [](const Handle<NavMeshAgent>& a) { return !a; });
}

} // namespace Engine
