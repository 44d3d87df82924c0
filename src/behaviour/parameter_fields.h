#pragma once

#include <rttr/property.h>
#include <rttr/type.h>

#include <vector>

namespace StateMachine {

class NamedParameter;
class StateMachine;

// The parameter fields of an action or condition class: its registered public fields whose
// declared type is a proper subclass of NamedParameter, in the order the class lists them.
// Found once per class.
const std::vector<rttr::property>& ParameterFieldsOf(const rttr::type& type);

// The parameter a field holds, or null.
NamedParameter* GetParameterField(const rttr::property& field, const rttr::instance& node);
void SetParameterField(const rttr::property& field, const rttr::instance& node, NamedParameter* parameter);

// Every parameter an action or condition holds gets `machine` as its machine.
void BindParameterFields(const rttr::instance& node, StateMachine* machine);
// Destroys every parameter an action or condition holds.
void DestroyParameterFields(const rttr::instance& node);

} // namespace StateMachine
