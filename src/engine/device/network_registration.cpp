/*
 * Registers the reachability values with RTTR during static initialization, so reflection can find
 * them by name; a new enumerator needs its own row here.
 */
#include "engine/device/network.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<NetworkReachability>("Engine.NetworkReachability",
                              {{"NotReachable", NetworkReachability::NotReachable},
                               {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
                               {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});
}
