#pragma once

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/component.h"

#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <optional>
#include <string>
#include <string_view>

// Members of components and other registered objects, read and written by class and member
// name through the reflection registry. The member is the public field of the name or,
// when there is none, the public property; its declared type picks the input or output.
namespace StateMachine::Action {

// The input or output a member's declared type picks, tested in this order: a 32-bit int
// or the engine's key code; float; bool; text; colour; 3-vector; a list; a handle to an
// engine object; anything else.
enum class MemberSlot { Int, Float, Bool, String, Color, Vector3, List, Object, SystemObject };
MemberSlot SlotOf(const rttr::type& declared);

// The public field named `name` of the class or its bases, else its public property.
std::optional<rttr::property> MemberNamed(const rttr::type& type, std::string_view name);

// The outputs of a member read; `component` names the class and `property` the member.
// Both must be given at entry.
template <class Pattern>
class MemberReadAction : public Pattern {
public:
    std::string component;
    std::string property;
    Engine::Handle<IntParameter> storeInt;
    Engine::Handle<FloatParameter> storeFloat;
    Engine::Handle<StringParameter> storeString;
    Engine::Handle<BoolParameter> storeBool;
    Engine::Handle<ObjectParameter> storeObj;
    Engine::Handle<ColorParameter> storeColor;
    Engine::Handle<Vector3Parameter> storeVector3;
    Engine::Handle<ListParameter> storeList;

protected:
    // The value of a member of that declared type into the output it picks.
    void Store(const rttr::variant& value, const rttr::type& declared);
    // A value for which there is no typed output.
    virtual void StoreOther(const rttr::variant& value, const rttr::type& declared) = 0;
};

// Reads the member of the object's component of class `component`, looked up anew at
// every run; does nothing while the component or the member is missing.
class GetProperty final : public MemberReadAction<StandardSceneObjectAction> {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<SystemObjectParameter> storeSystemObject;

protected:
    bool CheckInputs() override;
    void DoWork() override;
    void StoreOther(const rttr::variant& value, const rttr::type& declared) override;
};

// Reads the member of the object `_object` holds, taken to be of class `component`. An
// object of another class, a missing member or one of a type without an output is an error.
class GetObjectProperty final : public MemberReadAction<StandardAction> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<SystemObjectParameter> _object;

    void OnEnter() override;

protected:
    void DoWork() override;
    void StoreOther(const rttr::variant& value, const rttr::type& declared) override;
};

// Writes the member of the object's component from the input its type picks. The
// component and the member are looked up at entry and kept; a missing one, or an input
// value the member cannot take, is an error.
class SetProperty final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    std::string component;
    std::string property;
    Engine::Handle<IntParameter> setInt;
    Engine::Handle<FloatParameter> setFloat;
    Engine::Handle<StringParameter> setString;
    Engine::Handle<BoolParameter> setBool;
    Engine::Handle<ObjectParameter> setObj;
    Engine::Handle<ColorParameter> setColor;
    Engine::Handle<Vector3Parameter> setVector3;
    Engine::Handle<ListParameter> setList;
    Engine::Handle<SystemObjectParameter> setSystemObject;

    // Found at entry, kept by the executing copy.
    Engine::Handle<Engine::Component> behaviour;
    std::optional<rttr::property> info;
    std::optional<rttr::property> propertyInfo;

protected:
    bool CheckInputs() override;
    void DoWork() override;

private:
    rttr::variant Input(const rttr::property& member, rttr::instance& target) const;
};

} // namespace StateMachine::Action
