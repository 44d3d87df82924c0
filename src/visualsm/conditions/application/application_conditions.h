#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/device/network.h"

// Tests of the application, the platform, the build and the loaded scenes. Each reads its
// fact when it is checked and holds when the fact equals its authored flag, so one class
// tests a fact and its negation. None of them uses the state hooks.

namespace Qor::StateMachine::Conditions::Application {

class IsEditor : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isEditor = true;

    bool Validate() override;
};

class IsFocused : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isFocused = true;

    bool Validate() override;
};

// An exact match: with the default, a device on mobile data does not hold.
class IsInternetReachable : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Engine::NetworkReachability reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;

    bool Validate() override;
};

class IsMobilePlatform : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isMobilePlatform = true;

    bool Validate() override;
};

class IsWebPlayer : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isWebPlayer = true;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Application

namespace Qor::StateMachine::Conditions::Debugging {

class IsDebugBuild : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isDebugBuild = true;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Debugging

namespace Qor::StateMachine::Conditions::Scene {

// Whether a scene of that name is loaded now; by default it holds while none is.
class IsSceneLoaded : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter sceneName;
    bool isLoaded = false;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Scene
