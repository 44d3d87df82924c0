/*
 * Makes the ad mediation callback receiver known to reflection at static initialisation.
 */
#include "engine/reflection/registration.h"
#include "engine/services/ad_mediation.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Engine::AdMediationCallbackReceiver>("Engine.AdMediationCallbackReceiver");
}
