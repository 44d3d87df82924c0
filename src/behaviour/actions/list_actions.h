#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/element_type.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"

#include <string>

// Operations on the list of a list parameter, which every parameter referring to the same
// list parameter shares. Values are kept boxed; objects as weak handles.
namespace StateMachine::Action {

namespace List {

// Appends the input that `type` selects, on entry; another `type` adds nothing.
class Add : public StateAction {
    RTTR_ENABLE(StateAction)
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

    void OnEnter() override;
};

// Inserts the input that `type` selects at `index`, on entry; an index outside 0 to the
// count is an error.
class Insert : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<IntParameter> index;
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

    void OnEnter() override;
};

// Removes the element at `index`, on entry; an index outside the list is an error.
class RemoveAt : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<IntParameter> index;

    void OnEnter() override;
};

// Removes every element, on entry.
class Clear : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;

    void OnEnter() override;
};

// Reverses the order in place, on entry.
class Reverse : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;

    void OnEnter() override;
};

// Steps through the list one element per frame from the step after entry: each frame
// stores the next element in the output `type` selects and raises `loopEvent` on the
// runner; once past `endIndex` (the last element when 0) it raises `finishedEvent` and
// finishes. Re-entering the state resumes the loop unless `reset` asks to start anew.
class GetNextElement : public StateAction {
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
class GetListCount : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ListParameter> list;
    Engine::Handle<IntParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

} // namespace StateMachine::Action
