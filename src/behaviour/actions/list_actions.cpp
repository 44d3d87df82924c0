#include "behaviour/actions/list_actions.h"

#include "behaviour/boxed_object.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/state_machine_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace StateMachine::Action::List {
namespace {

// The value of the typed input that `type` selects, boxed; none for a value outside the
// element types.
template <class A>
std::optional<rttr::variant> SelectedInput(const A& action)
{
    switch (action.type) {
    case ElementType::Int: return rttr::variant(action.addInt->Value());
    case ElementType::Float: return rttr::variant(action.addFloat->Value());
    case ElementType::String: return rttr::variant(action.addString->Value());
    case ElementType::Object: return rttr::variant(Engine::Handle<Engine::Object>(action.addObject->Value()));
    case ElementType::Vector2: return rttr::variant(action.addVector2->Value());
    case ElementType::Vector3: return rttr::variant(action.addVector3->Value());
    case ElementType::Bool: return rttr::variant(action.addBool->Value());
    case ElementType::Color: return rttr::variant(action.addColor->Value());
    case ElementType::SystemObject: return action.addSystemObject->Value();
    }
    return std::nullopt;
}

std::string TypeName(const rttr::variant& value)
{
    return value.is_valid() ? std::string(value.get_type().get_name()) : std::string("nothing");
}

[[noreturn]] void ThrowOutside(const char* action, std::int32_t at, std::size_t count)
{
    throw StateMachineError(std::string(action) + ": the index " + std::to_string(at) + " lies outside the list of " +
                            std::to_string(count) + " elements");
}

template <class T>
T Unbox(const rttr::variant& element, std::int32_t at)
{
    if (!element.is_type<T>())
        throw StateMachineError("List.GetNextElement: the element at " + std::to_string(at) + " is " +
                                TypeName(element) + ", not " + std::string(rttr::type::get<T>().get_name()));
    return element.get_value<T>();
}

} // namespace

void Add::OnEnter()
{
    const std::shared_ptr<ParameterList> elements = list->Value(); // gives the parameter a list when it has none
    if (std::optional<rttr::variant> element = SelectedInput(*this))
        elements->push_back(std::move(*element));
}

void Insert::OnEnter()
{
    std::optional<rttr::variant> element = SelectedInput(*this);
    if (!element)
        return;
    const std::shared_ptr<ParameterList> elements = list->Value();
    const std::int32_t at = index->Value();
    if (at < 0 || static_cast<std::size_t>(at) > elements->size())
        ThrowOutside("List.Insert", at, elements->size());
    elements->insert(elements->begin() + at, std::move(*element));
}

void RemoveAt::OnEnter()
{
    const std::shared_ptr<ParameterList> elements = list->Value();
    const std::int32_t at = index->Value();
    if (at < 0 || static_cast<std::size_t>(at) >= elements->size())
        ThrowOutside("List.RemoveAt", at, elements->size());
    elements->erase(elements->begin() + at);
}

void Clear::OnEnter() { list->Value()->clear(); }

void Reverse::OnEnter()
{
    const std::shared_ptr<ParameterList> elements = list->Value();
    std::reverse(elements->begin(), elements->end());
}

void GetNextElement::OnEnter()
{
    // A reset marked none starts the loop once and resumes it at every later entry.
    if (reset->isNone) {
        if (!startedLoop)
            StartLoop();
        return;
    }
    const bool restart = reset->Value();
    startedLoop = !restart;
    if (restart)
        StartLoop();
}

void GetNextElement::StartLoop()
{
    // Wraps like the index arithmetic of the loop itself.
    currentIndex->SetValue(static_cast<std::int32_t>(static_cast<std::int64_t>(startIndex->Value()) - 1));
    const std::int32_t end = endIndex->Value();
    realEndIndex = end != 0 ? end : static_cast<int>(list->Value()->size()) - 1;
    reset->SetValue(false);
    startedLoop = true;
}

void GetNextElement::OnUpdate()
{
    const std::int32_t current = currentIndex->Value();
    if (current >= realEndIndex) {
        Finish();
        Raise(finishedEvent->Value());
        return;
    }
    const std::int32_t next = current + 1;
    currentIndex->SetValue(next);
    const std::shared_ptr<ParameterList> elements = list->Value();
    if (next < 0 || static_cast<std::size_t>(next) >= elements->size())
        ThrowOutside("List.GetNextElement", next, elements->size());
    StoreElement((*elements)[static_cast<std::size_t>(next)], next);
    Raise(loopEvent->Value());
}

void GetNextElement::StoreElement(const rttr::variant& element, std::int32_t at)
{
    switch (type) {
    case ElementType::Int: storeInt->SetValue(Unbox<std::int32_t>(element, at)); break;
    case ElementType::Float: storeFloat->SetValue(Unbox<float>(element, at)); break;
    case ElementType::Vector2: storeVector2->SetValue(Unbox<Engine::Vector2>(element, at)); break;
    case ElementType::Vector3: storeVector3->SetValue(Unbox<Engine::Vector3>(element, at)); break;
    case ElementType::Bool: storeBool->SetValue(Unbox<bool>(element, at)); break;
    case ElementType::Color: storeColor->SetValue(Unbox<Engine::Color>(element, at)); break;
    case ElementType::String:
        // An empty element passes as the empty text, as a cast lets a null through.
        if (!element.is_valid() || element.is_type<std::nullptr_t>())
            storeString->SetValue(std::string());
        else
            storeString->SetValue(Unbox<std::string>(element, at));
        break;
    case ElementType::Object: {
        const std::optional<Engine::Object*> object = UnboxObject(element);
        if (!object)
            throw StateMachineError("List.GetNextElement: the element at " + std::to_string(at) + " is " +
                                    TypeName(element) + ", not an engine object");
        storeObject->SetValue(*object);
        break;
    }
    case ElementType::SystemObject: storeSystemObject->SetValue(element); break;
    }
}

void GetNextElement::Raise(const std::string& eventName) const
{
    if (stateMachine && stateMachine->behaviour)
        stateMachine->behaviour->SendEvent(eventName, rttr::variant());
}

} // namespace StateMachine::Action::List

namespace StateMachine::Action {

void GetListCount::Run() { store->SetValue(static_cast<std::int32_t>(list->Value()->size())); }

} // namespace StateMachine::Action
