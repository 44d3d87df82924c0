/*
 * Looks keys up by a linear scan that passes over null entries; FindOrAdd appends a pair only when
 * that scan finds none, so rewriting a key keeps its place.
 */
#include "game/world/world_object_user_data.h"

namespace Mewsly {

std::shared_ptr<WorldObjectUserDataPair> WorldObjectUserData::GetData(std::string_view key) const
{
    for (const auto& pair : data)
        if (pair && pair->key == key)
            return pair;
    return nullptr;
}

WorldObjectUserDataPair& WorldObjectUserData::FindOrAdd(std::string_view key)
{
    if (auto pair = GetData(key))
        return *pair;
    data.push_back(std::make_shared<WorldObjectUserDataPair>(WorldObjectUserDataPair{std::string(key), {}}));
    return *data.back();
}

} // namespace Mewsly
