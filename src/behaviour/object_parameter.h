#pragma once

#include "behaviour/named_parameter.h"

namespace StateMachine {

// An engine object (scene object, component or asset); resolves its reference once.
class ObjectParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    Engine::Handle<Engine::Object> value;
    bool fromSceneInstance = false; // authoring flag

    Engine::Object* Value() const;
    void SetValue(Engine::Object* newValue);
    bool FromSceneInstance() const { return fromSceneInstance; }
    void SetFromSceneInstance(bool flag) { fromSceneInstance = flag; }

private:
    mutable ParameterCache param;
};

} // namespace StateMachine
