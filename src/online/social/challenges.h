/*
 * Holds two poolable challenge records under a common base, each wiping its fields on return so
 * that a reused object carries nothing over.
 */
#pragma once

#include "foundation/pools/object_pool.h"

#include <string>

namespace Qor::Platform::Social {

// The role of a challenge record. Nothing creates challenges.
class IChallenge {
public:
    // Virtual, so a record can be deleted through the base.
    virtual ~IChallenge() = default;
};

class AchievementChallenge : public IChallenge, public IPoolObject {
public:
    std::string AchievementId;
    void OnReturnedToPool() noexcept override { AchievementId.clear(); }
};

class LeaderboardChallenge : public IChallenge, public IPoolObject {
public:
    std::string LeaderboardId;
    int Score = 0;
    void OnReturnedToPool() noexcept override
    {
        LeaderboardId.clear();
        Score = 0;
    }
};

} // namespace Qor::Platform::Social
