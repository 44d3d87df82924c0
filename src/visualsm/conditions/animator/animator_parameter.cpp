/*
 * Fills in the parameter's name hash on demand and keeps it for later calls.
 */
#include "visualsm/conditions/animator/animator_parameter.h"

#include "engine/animation/name_hash.h"

namespace Qor::Animation::Animator::StateMachineBehaviours {

std::int32_t AnimatorParameter::Hash()
{
    // A nonzero hash stays even if `name` changes afterwards; setting `hash` back to 0 forces a
    // new one.
    if (hash == 0)
        hash = Engine::NameHash(name);
    return hash;
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours
