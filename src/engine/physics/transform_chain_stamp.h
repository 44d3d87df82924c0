#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Transform;

// The local values of a transform and of each of its ancestors up to the root, as they were
// when taken: a cheap way to tell whether anything a world pose or scale is made of has
// changed since, re-parenting included, without asking the transforms to report changes.
// Values compare exactly, so any change at all is seen.
class TransformChainStamp {
public:
    void Take(const Transform& from);
    // Whether the chain from `from` (the transform it was taken from) up is the one taken,
    // link by link, with the same local scales throughout and, for the first `poseLinks`
    // links, the same local positions and rotations too (the links above may move and turn
    // freely).
    bool Matches(const Transform& from, std::size_t poseLinks) const;
    std::size_t size() const { return links_.size(); }
    // The place in the chain of the transform with that instance id; size() when absent.
    std::size_t IndexOf(int instanceId) const;

private:
    struct Link {
        int id = 0;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links_;
};

} // namespace Engine
