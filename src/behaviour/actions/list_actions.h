#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/element_type.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"

#include <optional>
#include <string>

// Operations on the list of a list parameter, which every parameter referring to the same
// list parameter shares. Values are kept boxed; objects as weak handles.
namespace StateMachine::Action {

namespace List {

// The nine typed inputs of the actions that put an element into a list; `type` selects the
// one that is used.
class ElementInputAction : public OnceUnfinishedAction {
public:
    Engine::Handle<ListParameter> list;
    ElementType type = ElementType::Int;
    Engine::Handle<IntParameter> addInt;
    Engine::Handle<FloatParameter> addFloat;
    Engine::Handle<StringParameter> addString;
    Engine::Handle<ObjectParameter> addObject;
    Engine::Handle<Vector2Parameter> addVector2;
    Engine::Handle<Vector3Parameter> addVector3;
    Engine::Handle<BoolParameter> addBool;
    Engine::Handle<ColorParameter> addColor;
    Engine::Handle<SystemObjectParameter> addSystemObject;

protected:
    // The value of the input that `type` selects, boxed; none for a value outside the
    // element types.
    std::optional<rttr::variant> SelectedInput() const;
};

// Appends the input that `type` selects, on entry; another `type` adds nothing.
class Add final : public ElementInputAction {
    RTTR_ENABLE(OnceUnfinishedAction)
protected:
    void DoWork() override;
};

// Inserts the input that `type` selects at `index`, on entry; an index outside 0 to the
// count is an error.
class Insert final : public ElementInputAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<IntParameter> index;

protected:
    void DoWork() override;
};

// Removes the element at `index`, on entry; an index outside the list is an error.
class RemoveAt final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<IntParameter> index;

protected:
    void DoWork() override;
};

namespace Operations {
void Clear(ParameterList& elements);
void Reverse(ParameterList& elements);
} // namespace Operations

// Changes the list in place with Fn, on entry.
template <void (*Fn)(ParameterList&)>
class ListOperationAction : public OnceUnfinishedAction {
public:
    Engine::Handle<ListParameter> list;

protected:
    void DoWork() final { Fn(*Read(list)); }
};

// Removes every element.
class Clear final : public ListOperationAction<&Operations::Clear> {
    RTTR_ENABLE(OnceUnfinishedAction)
};

// Reverses the order.
class Reverse final : public ListOperationAction<&Operations::Reverse> {
    RTTR_ENABLE(OnceUnfinishedAction)
};

// Steps through the list one element per frame from the step after entry: each frame
// stores the next element in the output `type` selects and raises `loopEvent` on the
// runner; once past `endIndex` (the last element when 0) it raises `finishedEvent` and
// finishes. Re-entering the state resumes the loop unless `reset` asks to start anew.
class GetNextElement final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<BoolParameter> reset;
    Engine::Handle<StringParameter> loopEvent;
    Engine::Handle<StringParameter> finishedEvent;
    Engine::Handle<IntParameter> startIndex;
    Engine::Handle<IntParameter> endIndex;
    ElementType type = ElementType::Int;
    Engine::Handle<IntParameter> currentIndex;
    Engine::Handle<IntParameter> storeInt;
    Engine::Handle<FloatParameter> storeFloat;
    Engine::Handle<StringParameter> storeString;
    Engine::Handle<ObjectParameter> storeObject;
    Engine::Handle<Vector2Parameter> storeVector2;
    Engine::Handle<Vector3Parameter> storeVector3;
    Engine::Handle<BoolParameter> storeBool;
    Engine::Handle<ColorParameter> storeColor;
    Engine::Handle<SystemObjectParameter> storeSystemObject;

    // Kept by the executing copy across exits.
    int realEndIndex = 0;
    bool startedLoop = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void StartLoop();
    // The element at the index into the output `type` selects; a mismatch is an error.
    void StoreElement(const rttr::variant& element, std::int32_t at);
    void Raise(const std::string& eventName) const;
};

} // namespace List

// The number of elements; on entry, and every frame with everyFrame.
class GetListCount final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<IntParameter> store;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
