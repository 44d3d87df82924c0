/*
 * Gives a graph object its guid and the matching hash together. OnEnable goes by the hash and Guid
 * by the string, so an identity already present is kept.
 */
#include "visualsm/core/graph_object.h"

#include "engine/animation/name_hash.h"
#include "engine/core/guid.h"

namespace Qor::Graphs {

const std::string& AbstractGraphObject::Guid()
{
    if (guid.empty())
        InitGuid();
    return guid;
}

void AbstractGraphObject::InitGuid()
{
    guid = Engine::Guid::NewGuid().ToString();
    guidHash = Engine::NameHash(guid);
}

void AbstractGraphObject::OnEnable()
{
    SetHideFlags(hideFlags() | Engine::HideInHierarchy);
    if (guidHash == InvalidGuidHash)
        InitGuid();
}

} // namespace Qor::Graphs
