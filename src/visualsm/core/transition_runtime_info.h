/*
 * Describes a transition by hashes and a progress value; no name is stored, so a query hashes its
 * argument and compares numbers.
 */
#pragma once

#include "engine/animation/name_hash.h"

#include <cstdint>
#include <string_view>

namespace Qor::Graphs {

struct TransitionRuntimeInfo {
    std::int32_t nameHash = 0;
    std::int32_t userName = 0;
    float normalizedTime = 0.0f;

    bool IsName(std::string_view name) const { return Engine::NameHash(name) == nameHash; }
    bool IsUserName(std::string_view name) const { return Engine::NameHash(name) == userName; }
};

} // namespace Qor::Graphs
