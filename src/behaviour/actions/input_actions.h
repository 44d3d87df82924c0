#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"

#include <cstdint>
#include <string>
#include <utility>

// The engine's input read into parameters: virtual buttons and axes and keys by their
// names in the input settings, the mouse, the touches and the accelerometer.
namespace StateMachine::Action {

// Reads an input by name into `store` on entry and at every update, and never finishes. An
// empty name switches the action off at entry ("... because the <field> parameter is empty").
template <class Store>
class NamedInputAction : public StateAction {
public:
    Engine::Handle<Store> store;

    void OnEnter() override;
    void OnUpdate() override { Sample(); }

protected:
    using Value = decltype(std::declval<const Store&>().Value());

    virtual const Engine::Handle<StringParameter>& NameField() const = 0;
    virtual const char* FieldName() const = 0;
    virtual Value Query(const std::string& name) const = 0;

private:
    void Sample();
};

class ButtonInput : public NamedInputAction<BoolParameter> {
public:
    Engine::Handle<StringParameter> buttonName;

protected:
    const Engine::Handle<StringParameter>& NameField() const final { return buttonName; }
    const char* FieldName() const final { return "buttonName"; }
};

class KeyInput : public NamedInputAction<BoolParameter> {
public:
    Engine::Handle<StringParameter> keyName;

protected:
    const Engine::Handle<StringParameter>& NameField() const final { return keyName; }
    const char* FieldName() const final { return "keyName"; }
};

class AxisInput : public NamedInputAction<FloatParameter> {
public:
    Engine::Handle<StringParameter> axisName;

protected:
    const Engine::Handle<StringParameter>& NameField() const final { return axisName; }
    const char* FieldName() const final { return "axisName"; }
};

// Whether the virtual button is held.
class GetButton final : public ButtonInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};
// Whether it went down in this frame.
class GetButtonDown final : public ButtonInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};
// Whether it went up in this frame.
class GetButtonUp final : public ButtonInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};

class GetKey final : public KeyInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};
class GetKeyDown final : public KeyInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};
class GetKeyUp final : public KeyInput {
    RTTR_ENABLE(StateAction)
protected:
    bool Query(const std::string& name) const override;
};

// The smoothed value of the virtual axis, -1 to 1.
class GetAxis final : public AxisInput {
    RTTR_ENABLE(StateAction)
protected:
    float Query(const std::string& name) const override;
};
// The raw value: -1, 0 or 1.
class GetAxisRaw final : public AxisInput {
    RTTR_ENABLE(StateAction)
protected:
    float Query(const std::string& name) const override;
};

// A mouse button (0 primary, 1 secondary, 2 middle) into `store` at every update.
class MouseButtonInput : public PerFrameAction {
public:
    Engine::Handle<IntParameter> button;
    Engine::Handle<BoolParameter> store;

protected:
    void DoWork() final;
    virtual bool Query(int mouseButton) const = 0;
};

class GetMouseButton final : public MouseButtonInput {
    RTTR_ENABLE(PerFrameAction)
protected:
    bool Query(int mouseButton) const override;
};
class GetMouseButtonDown final : public MouseButtonInput {
    RTTR_ENABLE(PerFrameAction)
protected:
    bool Query(int mouseButton) const override;
};
class GetMouseButtonUp final : public MouseButtonInput {
    RTTR_ENABLE(PerFrameAction)
protected:
    bool Query(int mouseButton) const override;
};

// At every update: the pointer's screen position; then what a ray from the main camera
// through it meets first, without distance limit, among the colliders on the layers of
// `mask`: the hit point and the hit scene object. Without a hit (or a main camera) the
// world outputs keep their values.
class GetMousePosition final : public PerFrameAction {
    RTTR_ENABLE(PerFrameAction)
public:
    std::int32_t mask = 0;
    Engine::Handle<Vector2Parameter> screenPosition;
    Engine::Handle<FloatParameter> screenX;
    Engine::Handle<FloatParameter> screenY;
    Engine::Handle<Vector3Parameter> worldPosition;
    Engine::Handle<FloatParameter> worldX;
    Engine::Handle<FloatParameter> worldY;
    Engine::Handle<FloatParameter> worldZ;
    Engine::Handle<ObjectParameter> hitObject;

protected:
    void DoWork() override;
};

// The current touch of finger `fingerId`: position, movement since the last frame, time
// since its last change and tap count. Without such a touch nothing is written.
class GetTouch final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<IntParameter> fingerId;
    Engine::Handle<Vector2Parameter> position;
    Engine::Handle<Vector2Parameter> deltaPosition;
    Engine::Handle<FloatParameter> deltaTime;
    Engine::Handle<IntParameter> tapCount;

protected:
    void DoWork() override;
};

class GetTouchCount final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<IntParameter> store;

protected:
    void DoWork() override;
};

// The accelerometer reading, in g.
class GetAcceleration final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// Every virtual axis and button reads neutral for the rest of this frame.
class ResetInputAxes final : public OnceAction {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
