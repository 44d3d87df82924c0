#pragma once

#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Qor::Extensions {

class ScrollRectExtension {
public:
    // The entry whose world rectangle's centre lies nearest (by squared distance) to the centre
    // of the scroll rect's own world rectangle; the earlier entry on a tie; null for an empty list.
    static Engine::RectTransform* GetClosestTransform(const Engine::ScrollRect* scrollRect,
                                                      const std::vector<Engine::RectTransform*>& transforms);
};

} // namespace Qor::Extensions
