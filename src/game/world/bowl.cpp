#include "game/world/bowl.h"

namespace Mewsly {

// Interface placeholder.
void Bowl::PlayUseEffect(bool) {}
bool Bowl::IsPlayingUseEffect() const { return false; }
void Bowl::OnDestroy() { WorldObject::OnDestroy(); }

} // namespace Mewsly
