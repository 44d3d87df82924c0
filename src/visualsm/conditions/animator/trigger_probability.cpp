/*
 * Fills in the trigger's name hash on demand and keeps it for later calls.
 */
#include "visualsm/conditions/animator/trigger_probability.h"

#include "engine/animation/name_hash.h"

namespace Qor::Animation::Animator::StateMachineBehaviours {

std::int32_t TriggerProbability::Hash()
{
    // A stored nonzero hash is not refreshed when `name` changes.
    if (hash == 0)
        hash = Engine::NameHash(name);
    return hash;
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours
