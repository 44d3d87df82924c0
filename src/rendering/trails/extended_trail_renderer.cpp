#include "rendering/extended_trail_renderer.h"

#include <algorithm>

namespace Qor::Rendering {

void ExtendedTrailRenderer::AddTrail()
{
    trails.push_back(ObjectPoolManager::CreateObject<Trail>());
    activeTrail = trails.back().get();
    activeTrail->active = true;
}

void ExtendedTrailRenderer::Clear() { trails.clear(); }

bool ExtendedTrailRenderer::IsAlive() const
{
    if (loop)
        return true;
    if (!activeTrail)
        return false;
    // A trail given back may already serve another renderer; its age is not ours to read.
    const bool owned
        = std::any_of(trails.begin(), trails.end(), [this](const auto& t) { return t.get() == activeTrail; });
    return (owned ? activeTrail->time : 0.0f) <= time;
}

} // namespace Qor::Rendering
