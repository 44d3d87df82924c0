#pragma once

namespace Engine {

class RectTransform;

// Rebuilds layouts. A layout root is the outermost rect transform of a chain of objects
// with enabled layout groups: each group's size inputs depend on its children, so a change
// anywhere in the chain is laid out from the root. A rebuild computes the horizontal inputs
// bottom-up (children before their group), sets the horizontal sizes top-down (own-rect
// controllers such as fitters before the groups of an object, parents before children),
// then does the same vertically.
class LayoutRebuilder {
public:
    // Queues the layout root of the rect transform for the next render phase's layout pass.
    // Nothing is queued when the rect transform is no group's child and has no enabled
    // layout controller itself. Null is ignored.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout of the rect transform and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

} // namespace Engine
