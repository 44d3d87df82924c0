#pragma once

namespace Mewsly::MiniGames {

// What a mini game runs against: a cat in the world, or a cat box.
class IMiniGameTarget {
public:
    virtual ~IMiniGameTarget() = default;
};

} // namespace Mewsly::MiniGames
