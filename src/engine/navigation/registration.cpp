/*
 * Describes the navigation enum, the authored structs, the asset and the two components to the
 * reflection system, each under an "Engine." name with its fields. Authored content uses these
 * strings, as in a scene entry of type "Engine.NavMeshSurface" with a "navMeshData" field, so
 * renaming one here breaks the data that uses the old name, while renaming only the C++ member
 * does not. Runtime state such as the built mesh, its problem list and the surface's mesh pointer
 * is left out, since it is derived from the registered fields.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialization, before main, so it must not depend on a
// Runtime or on other globals being ready. A new authored field needs a line here besides its
// declaration, or reflection does not know it.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<NavMeshPathStatus>("Engine.NavMeshPathStatus", {{"PathComplete", NavMeshPathStatus::PathComplete},
                                                         {"PathPartial", NavMeshPathStatus::PathPartial},
                                                         {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    Class<NavMeshBuildSettings>("Engine.NavMeshBuildSettings")
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope);
    Class<NavMeshArea>("Engine.NavMeshArea").Field("name", &NavMeshArea::name).Field("cost", &NavMeshArea::cost);
    Class<NavMeshTriangle>("Engine.NavMeshTriangle")
        .Field("a", &NavMeshTriangle::a)
        .Field("b", &NavMeshTriangle::b)
        .Field("c", &NavMeshTriangle::c)
        .Field("area", &NavMeshTriangle::area);
    Class<NavMeshBox>("Engine.NavMeshBox")
        .Field("center", &NavMeshBox::center)
        .Field("size", &NavMeshBox::size)
        .Field("area", &NavMeshBox::area);
    Class<NavMeshOffMeshLink>("Engine.NavMeshOffMeshLink")
        .Field("start", &NavMeshOffMeshLink::start)
        .Field("end", &NavMeshOffMeshLink::end)
        .Field("bidirectional", &NavMeshOffMeshLink::bidirectional)
        .Field("area", &NavMeshOffMeshLink::area)
        .Field("linkType", &NavMeshOffMeshLink::linkType)
        .Field("activated", &NavMeshOffMeshLink::activated);
    Class<NavMeshData>("Engine.NavMeshData")
        .Field("settings", &NavMeshData::settings)
        .Field("areas", &NavMeshData::areas)
        .Field("triangles", &NavMeshData::triangles)
        .Field("boxes", &NavMeshData::boxes)
        .Field("offMeshLinks", &NavMeshData::offMeshLinks);
    Class<NavMeshSurface>("Engine.NavMeshSurface").Field("navMeshData", &NavMeshSurface::navMeshData);
    Class<NavMeshAgent>("Engine.NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink);
}
