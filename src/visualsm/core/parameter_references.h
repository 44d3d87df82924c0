#pragma once

#include "visualsm/core/parameter_slot.h"
#include "visualsm/core/serialized_parameter.h"
#include "engine/core/scene_object.h"

#include <rttr/rttr_enable.h>

#include <string>

namespace Qor::StateMachine::Parameters {

// An input or output of an action or a condition: its own constant value, or a binding to
// one of the controller's parameters. A reference reads and writes the slot of its own kind
// whatever the bound parameter's type. Bindings move to the copy's parameters when a
// controller is copied; a binding to another controller's parameter (and any reference
// inside an array field) keeps pointing at that parameter, so every copy shares its slot.
class AbstractParameter {
    RTTR_ENABLE()
public:
    Engine::Handle<SerializedParameter> parameter;
    bool constant = true;

    AbstractParameter() = default;
    AbstractParameter(const AbstractParameter& other) : parameter(other.parameter), constant(other.constant) {}
    // A source that carries a locate request reports the record it is assigned to: this is
    // how the field visit finds a record in place through the reflected field's setter.
    AbstractParameter& operator=(const AbstractParameter& other)
    {
        if (other.locate_)
            *other.locate_ = this;
        parameter = other.parameter;
        constant = other.constant;
        return *this;
    }
    virtual ~AbstractParameter() = default;

    // Asks the next assignment from this record to report its target into `target`.
    void RequestLocation(AbstractParameter** target) const { locate_ = target; }

    bool IsConstant() const { return constant; }
    SerializedParameter* Parameter() const { return parameter.Get(); }
    void SetParameter(SerializedParameter* value) { parameter = value; }
    bool IsBound() const { return parameter.Get() != nullptr; }
    // The bound parameter's text when bound and not constant, else the record's class.
    virtual std::string ToString() const;

protected:
    // Reads and writes go to the binding only in this case.
    bool UsesBinding() const { return !constant && IsBound(); }

private:
    mutable AbstractParameter** locate_ = nullptr; // never copied
};

// A reference to one slot kind with an own value of type V.
template <Slot S, class V = SlotValue<S>>
class ValueParameter : public AbstractParameter {
public:
    V value = SlotTraits<S>::Missing();

    ValueParameter() = default;
    ValueParameter(const V& initial) : value(initial) {}

    SlotValue<S> Value() const { return UsesBinding() ? parameter->template Get<S>() : Own(); }
    void SetValue(const SlotValue<S>& newValue)
    {
        if (UsesBinding())
            parameter->template Set<S>(newValue);
    }
    operator SlotValue<S>() const { return Value(); }

private:
    SlotValue<S> Own() const
    {
        if constexpr (requires { value.Get(); })
            return value.Get();
        else
            return value;
    }
};

class BoolParameter : public ValueParameter<Slot::Bool> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    std::string ToString() const override { return Value() ? "True" : "False"; }
};

class IntParameter : public ValueParameter<Slot::Int> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    // Truncates toward zero, saturating at the integer's limits; NaN gives 0.
    IntParameter(float initial);
    std::string ToString() const override { return std::to_string(Value()); }
};

class FloatParameter : public ValueParameter<Slot::Float> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    FloatParameter(std::int32_t initial) : ValueParameter(static_cast<float>(initial)) {}
    std::string ToString() const override;
};

class StringParameter : public ValueParameter<Slot::String> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    StringParameter(const char* initial) : ValueParameter(std::string(initial)) {}
    std::string ToString() const override { return Value(); }
};

class Vector2Parameter : public ValueParameter<Slot::Vector2> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    std::string ToString() const override { return Value().ToString(); }
};

class Vector3Parameter : public ValueParameter<Slot::Vector3> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    std::string ToString() const override { return Value().ToString(); }
};

class QuaternionParameter : public ValueParameter<Slot::Quaternion> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    std::string ToString() const override { return Value().ToString(); }
};

class ColorParameter : public ValueParameter<Slot::Color> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    std::string ToString() const override { return Value().ToString(); }
};

class ObjectParameter : public ValueParameter<Slot::Object, Engine::Handle<Engine::Object>> {
    RTTR_ENABLE(AbstractParameter)
public:
    using ValueParameter::ValueParameter;
    ObjectParameter(Engine::Object* initial) : ValueParameter(Engine::Handle<Engine::Object>(initial)) {}
    std::string ToString() const override;
};

// Shares the object slot; a bound read gives none unless the object is a scene object.
class SceneObjectParameter : public AbstractParameter {
    RTTR_ENABLE(AbstractParameter)
public:
    Engine::Handle<Engine::SceneObject> value;

    SceneObjectParameter() = default;
    SceneObjectParameter(Engine::SceneObject* initial) : value(initial) {}

    Engine::SceneObject* Value() const;
    void SetValue(Engine::SceneObject* newValue);
    operator Engine::SceneObject*() const { return Value(); }
    std::string ToString() const override;
};

// Any object of the running program; only ever through a binding.
class InstanceParameter : public AbstractParameter {
    RTTR_ENABLE(AbstractParameter)
public:
    InstanceParameter() = default;

    Engine::InstanceValue Value() const { return IsBound() ? parameter->Get<Slot::Instance>() : Engine::InstanceValue(); }
    void SetValue(const Engine::InstanceValue& newValue)
    {
        if (IsBound())
            parameter->Set<Slot::Instance>(newValue);
    }
    std::string ToString() const override { return Value().ToString(); }
};

// A flag that a transition consumes; only ever through a binding (the bool slot).
class TriggerParameter : public AbstractParameter {
    RTTR_ENABLE(AbstractParameter)
public:
    TriggerParameter() { constant = false; }

    bool Value() const { return IsBound() && parameter->Get<Slot::Bool>(); }
    void SetValue(bool newValue)
    {
        if (IsBound())
            parameter->Set<Slot::Bool>(newValue);
    }
    operator bool() const { return Value(); }
    std::string ToString() const override { return Value() ? "True" : "False"; }
};

} // namespace Qor::StateMachine::Parameters
