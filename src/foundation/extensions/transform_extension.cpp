/*
 * Searches a transform's descendants by name, recursing with one name test that the exact-name
 * overload supplies as a lambda.
 */
#include "foundation/extensions/transform_extension.h"

namespace Qor::Extensions {

Engine::Transform* TransformExtension::FindDeepChild(const Engine::Transform* transform, const std::string& name)
{
    return FindDeepChild(transform, [&name](const std::string& candidate) { return candidate == name; });
}

Engine::Transform* TransformExtension::FindDeepChild(const Engine::Transform* transform,
                                                     const std::function<bool(const std::string&)>& matches)
{
    const int count = transform->childCount();
    // All direct children are tested before any subtree, so a later child beats a grandchild under
    // an earlier one.
    for (int i = 0; i < count; ++i)
        if (Engine::Transform* child = transform->GetChild(i); matches(child->name()))
            return child;
    // Deeper down the order is by subtree: a deep match under child 0 beats a shallower one under
    // child 1.
    for (int i = 0; i < count; ++i)
        if (Engine::Transform* found = FindDeepChild(transform->GetChild(i), matches))
            return found;
    return nullptr;
}

} // namespace Qor::Extensions
