#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/list_actions.h"
#include "behaviour/actions/prefs_actions.h"
#include "behaviour/actions/text_actions.h"
#include "behaviour/element_type.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine;
using namespace StateMachine::Action;

// The typed inputs of List.Add and List.Insert, after their own fields.
template <class T>
void ElementInputs(Class<T>& type)
{
    type.Field("type", MemberOf<T>(&T::type))
        .Field("addInt", MemberOf<T>(&T::addInt))
        .Field("addFloat", MemberOf<T>(&T::addFloat))
        .Field("addString", MemberOf<T>(&T::addString))
        .Field("addObject", MemberOf<T>(&T::addObject))
        .Field("addVector2", MemberOf<T>(&T::addVector2))
        .Field("addVector3", MemberOf<T>(&T::addVector3))
        .Field("addBool", MemberOf<T>(&T::addBool))
        .Field("addColor", MemberOf<T>(&T::addColor))
        .Field("addSystemObject", MemberOf<T>(&T::addSystemObject));
}

template <class T>
void WriteEntry(std::string_view name)
{
    Class<T>(name).Field("key", MemberOf<T>(&T::key)).Field("value", MemberOf<T>(&T::value));
}

template <class T>
void ReadEntry(std::string_view name)
{
    Class<T>(name)
        .Field("key", MemberOf<T>(&T::key))
        .Field("defaultValue", MemberOf<T>(&T::defaultValue))
        .Field("store", MemberOf<T>(&T::store));
}

} // namespace

RTTR_REGISTRATION
{
    Enum<ElementType>("StateMachine.ElementType",
                      {{"Int", ElementType::Int},
                       {"Float", ElementType::Float},
                       {"String", ElementType::String},
                       {"Object", ElementType::Object},
                       {"Vector2", ElementType::Vector2},
                       {"Vector3", ElementType::Vector3},
                       {"Bool", ElementType::Bool},
                       {"Color", ElementType::Color},
                       {"SystemObject", ElementType::SystemObject}});

    // Text.
    Class<CombineStrings>("StateMachine.Action.CombineStrings")
        .Field("first", &CombineStrings::first)
        .Field("second", &CombineStrings::second)
        .Field("store", &CombineStrings::store);
    Class<ReplaceString>("StateMachine.Action.ReplaceString")
        .Field("value", &ReplaceString::value)
        .Field("oldValue", &ReplaceString::oldValue)
        .Field("newValue", &ReplaceString::newValue)
        .Field("store", &ReplaceString::store);
    Class<Substring>("StateMachine.Action.Substring")
        .Field("value", &Substring::value)
        .Field("startIndex", &Substring::startIndex)
        .Field("store", &Substring::store);
    ValueToStore<ToLower>("StateMachine.Action.ToLower");
    ValueToStore<ToUpper>("StateMachine.Action.ToUpper");
    ValueToStore<Trim>("StateMachine.Action.Trim");
    Class<Split>("StateMachine.Action.Split")
        .Field("value", &Split::value)
        .Field("seperators", &Split::seperators)
        .Field("options", &Split::options)
        .Field("store", &Split::store);

    // Lists.
    Class<List::Add> add("StateMachine.Action.List.Add");
    add.Field("list", MemberOf<List::Add>(&List::Add::list));
    ElementInputs(add);
    Class<List::Insert> insert("StateMachine.Action.List.Insert");
    insert.Field("list", MemberOf<List::Insert>(&List::Insert::list)).Field("index", &List::Insert::index);
    ElementInputs(insert);
    Class<List::RemoveAt>("StateMachine.Action.List.RemoveAt")
        .Field("list", &List::RemoveAt::list)
        .Field("index", &List::RemoveAt::index);
    Class<List::Clear>("StateMachine.Action.List.Clear").Field("list", MemberOf<List::Clear>(&List::Clear::list));
    Class<List::Reverse>("StateMachine.Action.List.Reverse")
        .Field("list", MemberOf<List::Reverse>(&List::Reverse::list));
    Class<GetListCount>("StateMachine.Action.GetListCount")
        .Field("list", &GetListCount::list)
        .Field("store", &GetListCount::store);
    Class<List::GetNextElement>("StateMachine.Action.List.GetNextElement")
        .Field("list", &List::GetNextElement::list)
        .Field("reset", &List::GetNextElement::reset)
        .Field("loopEvent", &List::GetNextElement::loopEvent)
        .Field("finishedEvent", &List::GetNextElement::finishedEvent)
        .Field("startIndex", &List::GetNextElement::startIndex)
        .Field("endIndex", &List::GetNextElement::endIndex)
        .Field("type", &List::GetNextElement::type)
        .Field("currentIndex", &List::GetNextElement::currentIndex)
        .Field("storeInt", &List::GetNextElement::storeInt)
        .Field("storeFloat", &List::GetNextElement::storeFloat)
        .Field("storeString", &List::GetNextElement::storeString)
        .Field("storeObject", &List::GetNextElement::storeObject)
        .Field("storeVector2", &List::GetNextElement::storeVector2)
        .Field("storeVector3", &List::GetNextElement::storeVector3)
        .Field("storeBool", &List::GetNextElement::storeBool)
        .Field("storeColor", &List::GetNextElement::storeColor)
        .Field("storeSystemObject", &List::GetNextElement::storeSystemObject)
        .Field("realEndIndex", &List::GetNextElement::realEndIndex, NonSerialized)
        .Field("startedLoop", &List::GetNextElement::startedLoop, NonSerialized);

    // The preference store. Eight of these are known without "Prefs.": the names stay as written.
    WriteEntry<Prefs::SetBool>("StateMachine.Action.Prefs.SetBool");
    WriteEntry<Prefs::SetInt>("StateMachine.Action.Prefs.SetInt");
    WriteEntry<Prefs::SetFloat>("StateMachine.Action.Prefs.SetFloat");
    WriteEntry<Prefs::SetString>("StateMachine.Action.Prefs.SetString");
    WriteEntry<Prefs::SetVector3>("StateMachine.Action.Prefs.SetVector3");
    ReadEntry<Prefs::GetBool>("StateMachine.Action.Prefs.GetBool");
    ReadEntry<GetInt>("StateMachine.Action.GetInt");
    ReadEntry<GetFloat>("StateMachine.Action.GetFloat");
    ReadEntry<GetString>("StateMachine.Action.GetString");
    ReadEntry<GetVector3>("StateMachine.Action.GetVector3");
    Class<HasKey>("StateMachine.Action.HasKey").Field("key", &HasKey::key).Field("store", &HasKey::store);
    Class<DeleteKey>("StateMachine.Action.DeleteKey").Field("key", &DeleteKey::key);
    Class<DeleteAll>("StateMachine.Action.DeleteAll");
    Class<Save>("StateMachine.Action.Save");
}
