#pragma once

#include "engine/core/asset.h"

namespace StateMachine {

// The base of transitions, actions and conditions.
class Node : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    bool enabled = true;
    bool foldout = true; // editor display state only
};

} // namespace StateMachine
