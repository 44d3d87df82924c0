/*
 * Each setter writes its own map first and then passes the same parameter on to an Animator looked
 * up at that moment, so the getters answer from the maps alone.
 */
#include "game/world/cat_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace Mewsly {

bool CatAnimation::GetBool(const std::string& parameter) const
{
    const auto found = bools.find(parameter);
    return found != bools.end() && found->second;
}

int CatAnimation::TriggerCount(const std::string& parameter) const
{
    // Looking up with find keeps the read const: a trigger that never fired counts 0 and gains no
    // entry.
    const auto found = triggers.find(parameter);
    return found == triggers.end() ? 0 : found->second;
}

void CatAnimation::SetBool(const std::string& parameter, bool value)
{
    bools[parameter] = value;
    if (Engine::Animator* animator = sceneObject()->GetComponent<Engine::Animator>())
        animator->SetBool(parameter, value);
}

void CatAnimation::SetTrigger(const std::string& parameter)
{
    ++triggers[parameter];
    if (Engine::Animator* animator = sceneObject()->GetComponent<Engine::Animator>())
        animator->SetTrigger(parameter);
}

} // namespace Mewsly
