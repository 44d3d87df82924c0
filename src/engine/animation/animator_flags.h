#pragma once

namespace Engine {

// Facts about an animator that the headless model has no bones, playables or mass to derive
// from: authored with the animator and settable in tests. The animator's other such facts
// (humanoid, root motion, initialised, in transition, matching a target) come from its avatar
// and controller.
struct AnimatorFlags {
    bool hasBoundPlayables = false;
    bool hasTransformHierarchy = true;
    bool isOptimizable = false;
    bool layersAffectMassCenter = false;
};

} // namespace Engine
