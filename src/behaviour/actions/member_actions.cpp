/*
 * Reads and writes members of objects by name through RTTR reflection. A class name and a member
 * name lead to a property, SlotOf maps its declared type to a slot, and the slot picks the
 * parameter that gives or takes the value. The two reading actions share Store and differ in how
 * they find the object, in what a failed lookup does and in StoreOther, which handles types
 * without a slot of their own. SetProperty resolves component and member at entry, then builds a
 * value of the declared type at each run and assigns it.
 */
#include "behaviour/actions/member_actions.h"

#include "behaviour/engine_tools.h"
#include "behaviour/boxed_object.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/handle_types.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "foundation/extensions/type_extension.h"

#include <rttr/instance.h>
#include <rttr/variant_sequential_view.h>

#include <cstdint>
#include <memory>

namespace StateMachine::Action {
namespace {

using Qor::Extensions::TypeExtension;

std::string NameOf(const rttr::type& type) { return type.get_name().to_string(); }

[[noreturn]] void ThrowMismatch(const StateAction& action, const rttr::property& member, const std::string& given)
{
    throw StateMachineError(ActionTypeName(action) + ": the member '" + member.get_name().to_string() + "' is " +
                            NameOf(member.get_type()) + " and cannot take " + given);
}

// A list element as the list parameters box it: objects as handles to the engine object.
rttr::variant Boxed(rttr::variant element)
{
    // Every registered handle type is reduced to a handle to the base Object, so lists hold one
    // boxed type for objects of all classes; other values pass unchanged.
    if (const Engine::HandleTypeInfo* handle = Engine::HandleTypes::Find(element.get_type()))
        return Engine::Handle<Engine::Object>(handle->get(element));
    return element;
}

// A boxed element as a value of the list's element type; invalid when it cannot be one.
rttr::variant Unboxed(const rttr::variant& element, const rttr::type& elementType)
{
    if (const Engine::HandleTypeInfo* handle = Engine::HandleTypes::Find(elementType)) {
        const std::optional<Engine::Object*> object = UnboxObject(element);
        // The element is no engine object at all, which differs from a null object: that one goes
        // on and becomes an empty handle.
        if (!object)
            return {};
        rttr::variant made = handle->make(*object);
        // A handle that reads back null although an object went in means the object does not fit
        // the handle's class, so the element is refused.
        return *object && !handle->get(made) ? rttr::variant() : made;
    }
    if (element.get_type() == elementType)
        return element;
    // convert changes the variant it is called on, hence the copy. An int element, for example,
    // can enter a list of floats this way.
    rttr::variant converted = element;
    return converted.convert(elementType) ? converted : rttr::variant();
}

} // namespace

// Types are compared exactly, so a double does not count as Float. What matches no case ends as
// SystemObject, and both Store and SetProperty::Input depend on this one mapping.
MemberSlot SlotOf(const rttr::type& declared)
{
    // Key codes share the integer slot; Store and Input cast between the two.
    if (declared == rttr::type::get<std::int32_t>() || declared == rttr::type::get<Engine::KeyCode>())
        return MemberSlot::Int;
    if (declared == rttr::type::get<float>())
        return MemberSlot::Float;
    if (declared == rttr::type::get<bool>())
        return MemberSlot::Bool;
    if (declared == rttr::type::get<std::string>())
        return MemberSlot::String;
    if (declared == rttr::type::get<Engine::Color>())
        return MemberSlot::Color;
    if (declared == rttr::type::get<Engine::Vector3>())
        return MemberSlot::Vector3;
    if (declared.is_sequential_container())
        return MemberSlot::List;
    if (Engine::HandleTypes::Find(declared))
        return MemberSlot::Object;
    return MemberSlot::SystemObject;
}

std::optional<rttr::property> MemberNamed(const rttr::type& type, std::string_view name)
{
    // A field wins over a property of the same name. SetProperty keeps the same order in its own
    // lookup.
    if (std::optional<rttr::property> field = TypeExtension::GetField(type, name))
        return field;
    return TypeExtension::GetProperty(type, name);
}

// Chooses the output by the member's declared type, not by what the value holds, so the value must
// come from that same member for the get_value calls to match.
template <class Pattern>
void MemberReadAction<Pattern>::Store(const rttr::variant& value, const rttr::type& declared)
{
    switch (SlotOf(declared)) {
    case MemberSlot::Int:
        // The variant holds a KeyCode, not an integer, so it is taken out as its own type and then
        // cast.
        Write(storeInt, declared == rttr::type::get<Engine::KeyCode>()
                            ? static_cast<std::int32_t>(value.get_value<Engine::KeyCode>())
                            : value.get_value<std::int32_t>());
        break;
    case MemberSlot::Float: Write(storeFloat, value.get_value<float>()); break;
    case MemberSlot::Bool: Write(storeBool, value.get_value<bool>()); break;
    case MemberSlot::String: Write(storeString, value.get_value<std::string>()); break;
    case MemberSlot::Color: Write(storeColor, value.get_value<Engine::Color>()); break;
    case MemberSlot::Vector3: Write(storeVector3, value.get_value<Engine::Vector3>()); break;
    case MemberSlot::List: {
        // The view refers to the data inside this variant, which therefore has to outlive the
        // loop.
        rttr::variant copy = value;
        const rttr::variant_sequential_view view = copy.create_sequential_view();
        // A new list is built, so later edits through storeList do not reach the member's own
        // container.
        auto elements = std::make_shared<ParameterList>();
        // The view hands out its elements wrapped as references; they are unwrapped to plain
        // values before Boxed looks at their type.
        for (std::size_t i = 0; i < view.get_size(); ++i)
            elements->push_back(Boxed(view.get_value(i).extract_wrapped_value()));
        Write(storeList, std::move(elements));
        break;
    }
    case MemberSlot::Object: Write(storeObj, Engine::HandleTypes::Find(declared)->get(value)); break;
    case MemberSlot::SystemObject: StoreOther(value, declared); break;
    }
}

// Store is defined in this source file, so the template is instantiated here for the bases in use.
// A further base needs its own line.
template class MemberReadAction<StandardSceneObjectAction>;
template class MemberReadAction<StandardAction>;

bool GetProperty::CheckInputs()
{
    // The second name is tested only when the first is present, so at most one missing input is
    // reported.
    return RequireText(*this, component, "component") && RequireText(*this, property, "property");
}

void GetProperty::DoWork()
{
    const Engine::SceneObject* object = Subject();
    const rttr::type type = EngineTools::GetType(component);
    // An unknown class, a missing component or a missing member ends the run quietly and leaves
    // the outputs as they were; GetObjectProperty throws in these cases.
    if (!object || !type.is_valid())
        return;
    Engine::Component* found = object->GetComponent(type);
    const std::optional<rttr::property> member = MemberNamed(type, property);
    if (!found || !member)
        return;
    Store(member->get_value(rttr::instance(found)), member->get_type());
}

void GetProperty::StoreOther(const rttr::variant& value, const rttr::type& /*declared*/) { Write(storeSystemObject, value); }

void GetObjectProperty::OnEnter()
{
    // The base entry runs only when both names are given.
    if (RequireText(*this, component, "component") && RequireText(*this, property, "property"))
        StandardAction::OnEnter();
}

void GetObjectProperty::DoWork()
{
    const rttr::type type = EngineTools::GetType(component);
    if (!type.is_valid())
        throw StateMachineError(ActionTypeName(*this) + ": there is no class " + component);
    rttr::variant held = Read(_object);
    const std::optional<Engine::Object*> engineObject = UnboxObject(held);
    // An engine object is addressed through its pointer, so that its actual class can be found;
    // anything else is addressed in its box. The instance may refer to held, which must stay alive
    // until the member is read.
    rttr::instance target = engineObject && *engineObject ? rttr::instance(*engineObject) : rttr::instance(held);
    // The object may be of the named class or of one derived from it. The member is then looked up
    // on the named class, so members that only the derived class adds are not found.
    if (!target.is_valid() || !target.get_derived_type().is_derived_from(type))
        throw StateMachineError(ActionTypeName(*this) + ": the object is not a " + component);
    const std::optional<rttr::property> member = MemberNamed(type, property);
    if (!member)
        throw StateMachineError(ActionTypeName(*this) + ": " + component + " has no member " + property);
    Store(member->get_value(target), member->get_type());
}

// This action has no output for other types, so such a member is an error, where GetProperty
// stores it boxed.
void GetObjectProperty::StoreOther(const rttr::variant& /*value*/, const rttr::type& declared)
{
    throw StateMachineError(ActionTypeName(*this) + ": no output takes the member " + property + " of type " +
                            NameOf(declared));
}

bool SetProperty::CheckInputs()
{
    if (!RequireText(*this, component, "component") || !RequireText(*this, property, "property"))
        return false;
    const rttr::type type = EngineTools::GetType(component);
    // Component and member are looked up once, at entry. A failed lookup still answers true, and
    // DoWork reports it as an error when it runs.
    behaviour = type.is_valid() ? Subject()->GetComponent(type) : nullptr;
    info = type.is_valid() ? TypeExtension::GetField(type, property) : std::nullopt;
    // Searched only when there is no field, so at most one of info and propertyInfo is set.
    propertyInfo = type.is_valid() && !info ? TypeExtension::GetProperty(type, property) : std::nullopt;
    return true;
}

void SetProperty::DoWork()
{
    Engine::Component* target = behaviour.Get();
    if (!target)
        throw StateMachineError(ActionTypeName(*this) + ": the scene object has no component " + component);
    const std::optional<rttr::property>& member = info ? info : propertyInfo;
    if (!member)
        throw StateMachineError(ActionTypeName(*this) + ": " + component + " has no member " + property);
    rttr::instance instance(target);
    const rttr::variant value = Input(*member, instance);
    // set_value answers false when the value cannot be assigned to the member, which chiefly
    // concerns the unconverted system object input.
    if (!member->set_value(instance, value))
        ThrowMismatch(*this, *member, NameOf(value.get_type()));
}

// Builds a value of the member's declared type from the matching input. The target is needed only
// for lists, whose container type comes from the current value.
rttr::variant SetProperty::Input(const rttr::property& member, rttr::instance& target) const
{
    const rttr::type declared = member.get_type();
    switch (SlotOf(declared)) {
    case MemberSlot::Int:
        // The integer has to be boxed as a KeyCode, since the variant's type must match the
        // member's.
        if (declared == rttr::type::get<Engine::KeyCode>())
            return static_cast<Engine::KeyCode>(Read(setInt));
        return Read(setInt);
    case MemberSlot::Float: return Read(setFloat);
    case MemberSlot::Bool: return Read(setBool);
    case MemberSlot::String: return Read(setString);
    case MemberSlot::Color: return Read(setColor);
    case MemberSlot::Vector3: return Read(setVector3);
    case MemberSlot::List: {
        // A new list of the member's element type with every element of the input in order.
        rttr::variant list = member.get_value(target);
        rttr::variant_sequential_view view = list.create_sequential_view();
        // The current value serves only as a container of the right type; its old elements are
        // dropped.
        view.clear();
        const rttr::type elementType = view.get_value_type();
        for (const rttr::variant& element : *Read(setList)) {
            const rttr::variant value = Unboxed(element, elementType);
            const std::size_t count = view.get_size();
            if (value.is_valid())
                view.insert(view.end(), value);
            // An unchanged size covers both failures: an element that could not be converted and
            // one the view refused to insert. The throw comes before DoWork assigns anything.
            if (view.get_size() == count)
                ThrowMismatch(*this, member, "an element of type " + NameOf(element.get_type()));
        }
        return list;
    }
    case MemberSlot::Object: {
        const Engine::HandleTypeInfo* handle = Engine::HandleTypes::Find(declared);
        Engine::Object* object = Read(setObj);
        rttr::variant made = handle->make(object);
        // A null input is allowed and gives an empty handle; only an object that the handle does
        // not accept is a mismatch.
        if (object && !handle->get(made))
            ThrowMismatch(*this, member, "a " + NameOf(rttr::type::get(*object)));
        return made;
    }
    case MemberSlot::SystemObject: break;
    }
    // Handed over as it is, without a check here; DoWork throws if the member does not accept it.
    return Read(setSystemObject);
}

} // namespace StateMachine::Action
