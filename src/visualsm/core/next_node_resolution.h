#pragma once


namespace Qor::Graphs {

class AbstractGraphObject;

// Bounds the nesting of next-node decisions (a machine's entry transitions, an exit through
// the parent's graph transitions): an authored cycle would otherwise recurse without end.
// Past the limit the innermost decision logs one error and every decision of that chain
// answers none, so the transition that began it counts as leading nowhere.
class NextNodeResolution {
public:
    static constexpr int kMaxDepth = 32;

    // The transition whose next node is being decided; named (with its controller) in the error.
    explicit NextNodeResolution(const AbstractGraphObject& transition);
    ~NextNodeResolution();
    NextNodeResolution(const NextNodeResolution&) = delete;
    NextNodeResolution& operator=(const NextNodeResolution&) = delete;

    // False once the chain has gone too deep: the caller answers none.
    bool Allowed() const;
};

} // namespace Qor::Graphs
