#pragma once

#include "engine/core/component.h"

#include <string>

namespace StateMachine {

// Publishes its scene object to every graph under the name of a global object parameter.
class AddToParameterCollection : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    std::string paramterName;

    void Awake() override;
};

} // namespace StateMachine
