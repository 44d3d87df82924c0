/*
 * Implements how parameter references read, write and print themselves when the logic is more than
 * a one-liner. Each access first settles whether the reference goes through its bound parameter or
 * its own constant, using UsesBinding from the base class. The text methods call Value() first, so
 * the printed text follows the same choice as a read. The scene object reference has no slot of
 * its own: it goes through the object slot and narrows the result by a cast.
 */
#include "visualsm/core/parameter_references.h"

#include "engine/math/mathf.h"

#include <rttr/type.h>

#include <sstream>

namespace Qor::StateMachine::Parameters {

std::string AbstractParameter::ToString() const
{
    if (UsesBinding())
        return parameter->ToString();
    // The type is looked up from the object itself, so through RTTR_ENABLE this gives the
    // registered name of the derived class, not of AbstractParameter.
    return std::string(rttr::type::get(*this).get_name());
}

// Sets only the record's own value; constant stays true by default, so reads return this number
// until the record is both bound and made non-constant.
IntParameter::IntParameter(float initial) : ValueParameter(Engine::Mathf::SaturatingToInt(initial)) {}

std::string FloatParameter::ToString() const
{
    std::ostringstream out;
    // Stream formatting keeps six significant digits and drops trailing zeros: 0.5 gives "0.5",
    // where std::to_string would give "0.500000", and 1234567 gives "1.23457e+06".
    out << Value();
    return out.str();
}

std::string ObjectParameter::ToString() const
{
    Engine::Object* object = Value();
    return object ? object->ToString() : std::string("null");
}

Engine::SceneObject* SceneObjectParameter::Value() const
{
    // A record that is not constant but has no parameter also lands here and reads its own value.
    if (!UsesBinding())
        return value.Get();
    Engine::Object* object = parameter->Get<Slot::Object>();
    // The slot may hold any kind of object, so the cast gives null both for an empty slot and for
    // an object of another class.
    return dynamic_cast<Engine::SceneObject*>(object);
}

void SceneObjectParameter::SetValue(Engine::SceneObject* newValue)
{
    // With a constant or unbound record the write is dropped; the own value is not changed, so a
    // later read still returns the old one.
    if (UsesBinding())
        parameter->Set<Slot::Object>(newValue);
}

std::string SceneObjectParameter::ToString() const
{
    Engine::SceneObject* object = Value();
    return object ? object->ToString() : std::string("null");
}

} // namespace Qor::StateMachine::Parameters
