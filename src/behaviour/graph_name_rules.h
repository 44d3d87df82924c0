#pragma once

#include <string>
#include <vector>

namespace StateMachine {

class Node;

// A name an action or condition holds as a constant that would find nothing when it runs.
struct NameProblem {
    std::string field;   // under the node: "className" or, for a parameter, "className.value"
    std::string message;
};

// Checks the constant names of a node against what its class looks them up in: classes in
// the reflection registry, their members, scenes of the build list and the defined tags of
// the current runtime. References are not checked (their values are known only at run time),
// nor empty names where the node reports them itself when it runs.
std::vector<NameProblem> CheckNodeNames(const Node& node);

} // namespace StateMachine
