/*
 * Records the local pose and scale of a transform and its ancestors, the transform itself first,
 * then later walks the live parents beside that record to see whether the two still agree. Take
 * has to run before the answers mean anything: against an empty record, Matches returns false.
 */
#include "engine/physics/transform_chain_stamp.h"

#include "engine/core/transform.h"

namespace Engine {
namespace {

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

void TransformChainStamp::Take(const Transform& from)
{
    links_.clear();
    for (const Transform* link = &from; link; link = link->parent())
        links_.push_back({link->GetInstanceID(), link->localPosition(), link->localRotation(), link->localScale()});
}

bool TransformChainStamp::Matches(const Transform& from, std::size_t poseLinks) const
{
    const Transform* link = &from;
    for (std::size_t i = 0; i < links_.size(); ++i, link = link->parent()) {
        const Link& taken = links_[i];
        // Instance ids are never reused, so a link replaced by another object is told apart;
        // the first link is always the one asked about.
        if (!link || (i > 0 && link->GetInstanceID() != taken.id) || !Same(link->localScale(), taken.scale))
            return false;
        if (i < poseLinks && (!Same(link->localPosition(), taken.position) || !Same(link->localRotation(), taken.rotation)))
            return false;
    }
    // The walk must run out of parents just where the record ends. If three links were taken and a
    // fourth now stands above them, the chain has grown and does not match.
    return link == nullptr;
}

std::size_t TransformChainStamp::IndexOf(int instanceId) const
{
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (links_[i].id == instanceId)
            return i;
    return links_.size();
}

} // namespace Engine
