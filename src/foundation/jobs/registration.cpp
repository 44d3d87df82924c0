/*
 * Makes CoroutineManager known to the engine's reflection at static initialization.
 */
#include "engine/reflection/registration.h"
#include "foundation/jobs/coroutine_manager.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::CoroutineManager>("Qor.CoroutineManager");
}
