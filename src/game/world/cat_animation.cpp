#include "game/world/cat_animation.h"

namespace Mewsly {

bool CatAnimation::GetBool(const std::string& parameter) const
{
    const auto found = bools.find(parameter);
    return found != bools.end() && found->second;
}

int CatAnimation::TriggerCount(const std::string& parameter) const
{
    const auto found = triggers.find(parameter);
    return found == triggers.end() ? 0 : found->second;
}

} // namespace Mewsly
