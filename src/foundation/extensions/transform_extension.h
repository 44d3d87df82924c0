#pragma once

#include "engine/core/transform.h"

#include <functional>
#include <string>

namespace Qor::Extensions {

class TransformExtension {
public:
    TransformExtension() = delete;

    // The first descendant named exactly `name` (ordinal, case-sensitive): the direct
    // children in index order first, then each child's subtree in turn. The transform
    // itself never matches; inactive children are searched too.
    static Engine::Transform* FindDeepChild(const Engine::Transform* transform, const std::string& name);
    // The same search with another test of the names.
    static Engine::Transform* FindDeepChild(const Engine::Transform* transform,
                                            const std::function<bool(const std::string&)>& matches);
};

} // namespace Qor::Extensions
