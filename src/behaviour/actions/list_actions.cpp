/*
 * Edits, walks or counts a ParameterList in place, with inputs and results passing through
 * parameters. Add and Insert box the input their type selects through one common choice; Insert
 * and RemoveAt check the index before they touch the list and throw a StateMachineError for a bad
 * one. GetNextElement is a loop spread over updates: entry starts or resumes it, and an update
 * either steps to the next element, stores it and raises an event, or finishes. Its position lives
 * in the currentIndex parameter, while realEndIndex and startedLoop stay in the action.
 */
#include "behaviour/actions/list_actions.h"

#include "behaviour/actions/scene_object_action.h"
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

std::string TypeName(const rttr::variant& value)
{
    // An invalid variant has no type to name, so error texts call it nothing.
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
    // The boxed type must be exactly T, without conversion: an int element met by a Float loop
    // throws instead of becoming a float.
    if (!element.is_type<T>())
        throw StateMachineError("List.GetNextElement: the element at " + std::to_string(at) + " is " +
                                TypeName(element) + ", not " + std::string(rttr::type::get<T>().get_name()));
    return element.get_value<T>();
}

} // namespace

// Reads just the input that type selects. A type outside the cases gives nullopt, which callers
// take as nothing to add.
std::optional<rttr::variant> ElementInputAction::SelectedInput() const
{
    switch (type) {
    case ElementType::Int: return rttr::variant(Read(addInt));
    case ElementType::Float: return rttr::variant(Read(addFloat));
    case ElementType::String: return rttr::variant(Read(addString));
    // Boxed as a handle to the base Object whatever the object's class, so all objects in a list
    // have one boxed type.
    case ElementType::Object: return rttr::variant(Engine::Handle<Engine::Object>(Read(addObject)));
    case ElementType::Vector2: return rttr::variant(Read(addVector2));
    case ElementType::Vector3: return rttr::variant(Read(addVector3));
    case ElementType::Bool: return rttr::variant(Read(addBool));
    case ElementType::Color: return rttr::variant(Read(addColor));
    case ElementType::SystemObject: return Read(addSystemObject);
    }
    return std::nullopt;
}

void Add::DoWork()
{
    const std::shared_ptr<ParameterList> elements = Read(list); // gives the parameter a list when it has none
    if (std::optional<rttr::variant> element = SelectedInput())
        elements->push_back(std::move(*element));
}

void Insert::DoWork()
{
    // A type that selects nothing returns before the index is read, so even a bad index is then no
    // error.
    std::optional<rttr::variant> element = SelectedInput();
    if (!element)
        return;
    const std::shared_ptr<ParameterList> elements = Read(list);
    const std::int32_t at = Read(index);
    // The count itself is a valid place and appends: a list of 3 takes 0 to 3, while 4 throws.
    if (at < 0 || static_cast<std::size_t>(at) > elements->size())
        ThrowOutside("List.Insert", at, elements->size());
    elements->insert(elements->begin() + at, std::move(*element));
}

void RemoveAt::DoWork()
{
    const std::shared_ptr<ParameterList> elements = Read(list);
    const std::int32_t at = Read(index);
    // Unlike in Insert, the count is refused, since no element stands there; on an empty list
    // every index throws.
    if (at < 0 || static_cast<std::size_t>(at) >= elements->size())
        ThrowOutside("List.RemoveAt", at, elements->size());
    elements->erase(elements->begin() + at);
}

void Operations::Clear(ParameterList& elements) { elements.clear(); }

void Operations::Reverse(ParameterList& elements) { std::reverse(elements.begin(), elements.end()); }

void GetNextElement::OnEnter()
{
    // A reset marked none starts the loop once and resumes it at every later entry.
    if (reset && reset->isNone) {
        if (!startedLoop)
            StartLoop();
        return;
    }
    // When reset is not marked none, its value alone decides: true starts anew, false leaves
    // currentIndex and realEndIndex as they are.
    const bool restart = Read(reset);
    startedLoop = !restart;
    if (restart)
        StartLoop();
}

// Places the loop one before startIndex, because OnUpdate advances before it reads: a startIndex
// of 0 gives -1, and the first update takes element 0.
void GetNextElement::StartLoop()
{
    // Wraps like the index arithmetic of the loop itself.
    Write(currentIndex, static_cast<std::int32_t>(static_cast<std::int64_t>(Read(startIndex)) - 1));
    const std::int32_t end = Read(endIndex);
    // The count is taken once, here. With endIndex 0 a list of 3 ends at 2, and elements appended
    // later are not visited. An empty list ends at -1, so with startIndex 0 the first update
    // already finishes.
    realEndIndex = end != 0 ? end : static_cast<int>(Read(list)->size()) - 1;
    // Lowered once the start is made, so that the next entry resumes instead of starting again.
    Write(reset, false);
    startedLoop = true;
}

void GetNextElement::OnUpdate()
{
    const std::int32_t current = Read(currentIndex);
    // The end index itself is still visited: from 0 to 2, three updates store an element and the
    // fourth finishes.
    if (current >= realEndIndex) {
        Finish();
        Raise(Read(finishedEvent));
        return;
    }
    // Cannot overflow, as current is below realEndIndex here.
    const std::int32_t next = current + 1;
    // Advanced before the check and the store below, so currentIndex already names the element
    // when one of them throws.
    Write(currentIndex, next);
    const std::shared_ptr<ParameterList> elements = Read(list);
    // An explicit endIndex may reach past the list: with 3 elements and an endIndex of 5, the
    // update for index 3 throws. A negative startIndex or a list that shrank during the loop is
    // caught here too.
    if (next < 0 || static_cast<std::size_t>(next) >= elements->size())
        ThrowOutside("List.GetNextElement", next, elements->size());
    StoreElement((*elements)[static_cast<std::size_t>(next)], next);
    Raise(Read(loopEvent));
}

void GetNextElement::StoreElement(const rttr::variant& element, std::int32_t at)
{
    switch (type) {
    case ElementType::Int: Write(storeInt, Unbox<std::int32_t>(element, at)); break;
    case ElementType::Float: Write(storeFloat, Unbox<float>(element, at)); break;
    case ElementType::Vector2: Write(storeVector2, Unbox<Engine::Vector2>(element, at)); break;
    case ElementType::Vector3: Write(storeVector3, Unbox<Engine::Vector3>(element, at)); break;
    case ElementType::Bool: Write(storeBool, Unbox<bool>(element, at)); break;
    case ElementType::Color: Write(storeColor, Unbox<Engine::Color>(element, at)); break;
    case ElementType::String:
        // An empty element passes as the empty text, as a cast lets a null through.
        if (!element.is_valid() || element.is_type<std::nullptr_t>())
            Write(storeString, std::string());
        else
            Write(storeString, Unbox<std::string>(element, at));
        break;
    case ElementType::Object: {
        // An empty optional means the element is no engine object and is an error; an optional
        // holding a null pointer passes, and null is stored.
        const std::optional<Engine::Object*> object = UnboxObject(element);
        if (!object)
            throw StateMachineError("List.GetNextElement: the element at " + std::to_string(at) + " is " +
                                    TypeName(element) + ", not an engine object");
        Write(storeObject, *object);
        break;
    }
    // Passed on in its box, so no type can mismatch.
    case ElementType::SystemObject: Write(storeSystemObject, element); break;
    }
}

void GetNextElement::Raise(const std::string& eventName) const { SendEventToRunner(*this, eventName); }

} // namespace StateMachine::Action::List

namespace StateMachine::Action {

void GetListCount::DoWork() { Write(store, static_cast<std::int32_t>(Read(list)->size())); }

} // namespace StateMachine::Action
