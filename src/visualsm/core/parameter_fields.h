#pragma once

#include <rttr/property.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Qor::StateMachine {

namespace Parameters {
class AbstractParameter;
}

// The parameter-reference fields of an action's or a condition's class: every registered
// field whose declared type derives from AbstractParameter, inherited and non-public ones
// included, most-derived class first, each once. Found once per class. The visit hands out
// the records in place, so a copy's rebinding writes into the copy's own records. A list of
// references is not such a field.
class ParameterFields {
public:
    ParameterFields() = delete;

    static void Visit(Engine::Object& owner, const std::function<void(Parameters::AbstractParameter&)>& visit);
    // The same, with the field each record is held in.
    static void VisitFields(Engine::Object& owner,
                            const std::function<void(const rttr::property&, Parameters::AbstractParameter&)>& visit);
    // The records held in list fields, which no copy rebinds; for the asset verifier.
    static void VisitListed(Engine::Object& owner,
                            const std::function<void(const rttr::property&, std::size_t, const Parameters::AbstractParameter&)>& visit);
    static void Collect(Engine::Object& owner, std::vector<Parameters::AbstractParameter*>& list);
    // True when a reference is bound to a live parameter of that name.
    static bool Uses(Engine::Object& owner, const std::string& parameterName);
};

} // namespace Qor::StateMachine
