/*
 * Makes the text, list and preference actions known to reflection: a class is entered under a
 * dotted string name, and its fields under string names tied to member pointers. Nothing here
 * calls the block; the RTTR macro has it run during static initialization, before main. The
 * strings stand apart from the C++ identifiers, so renaming a member in C++ leaves the registered
 * name alone, while editing a string changes what lookups by name can find. A field added to an
 * action stays unknown to reflection until it gets a line here too.
 */
#include "behaviour/actions/list_actions.h"
#include "behaviour/actions/prefs_actions.h"
#include "behaviour/actions/text_actions.h"
#include "behaviour/element_type.h"
#include "engine/reflection/registration.h"

// The nine element kinds recur as the nine add fields of List::Add and List::Insert and the nine
// store fields of List::GetNextElement, so a new kind touches four places in this block. In
// GetNextElement, realEndIndex and startedLoop are marked NonSerialized, while currentIndex is
// registered without that mark. The spelling "seperators" is the same in the string and the
// member. Prefs::SetBool and its like need their qualifier, as the enclosing namespace has a
// SetBool of its own. DeleteAll has no fields but is still entered, so that its name resolves.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine;
    using namespace StateMachine::Action;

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

    Class<CombineStrings>("StateMachine.Action.CombineStrings")
        .Field("first", &CombineStrings::first)
        .Field("second", &CombineStrings::second)
        .Field("store", &CombineStrings::store)
        .Field("everyFrame", &CombineStrings::everyFrame);
    Class<ReplaceString>("StateMachine.Action.ReplaceString")
        .Field("value", &ReplaceString::value)
        .Field("oldValue", &ReplaceString::oldValue)
        .Field("newValue", &ReplaceString::newValue)
        .Field("store", &ReplaceString::store)
        .Field("everyFrame", &ReplaceString::everyFrame);
    Class<Substring>("StateMachine.Action.Substring")
        .Field("value", &Substring::value)
        .Field("startIndex", &Substring::startIndex)
        .Field("store", &Substring::store)
        .Field("everyFrame", &Substring::everyFrame);
    Class<ToLower>("StateMachine.Action.ToLower")
        .Field("value", &ToLower::value)
        .Field("store", &ToLower::store)
        .Field("everyFrame", &ToLower::everyFrame);
    Class<ToUpper>("StateMachine.Action.ToUpper")
        .Field("value", &ToUpper::value)
        .Field("store", &ToUpper::store)
        .Field("everyFrame", &ToUpper::everyFrame);
    Class<Trim>("StateMachine.Action.Trim")
        .Field("value", &Trim::value)
        .Field("store", &Trim::store)
        .Field("everyFrame", &Trim::everyFrame);
    Class<Split>("StateMachine.Action.Split")
        .Field("value", &Split::value)
        .Field("seperators", &Split::seperators)
        .Field("options", &Split::options)
        .Field("store", &Split::store)
        .Field("everyFrame", &Split::everyFrame);

    Class<List::Add>("StateMachine.Action.List.Add")
        .Field("list", &List::Add::list)
        .Field("type", &List::Add::type)
        .Field("addInt", &List::Add::addInt)
        .Field("addFloat", &List::Add::addFloat)
        .Field("addString", &List::Add::addString)
        .Field("addObject", &List::Add::addObject)
        .Field("addVector2", &List::Add::addVector2)
        .Field("addVector3", &List::Add::addVector3)
        .Field("addBool", &List::Add::addBool)
        .Field("addColor", &List::Add::addColor)
        .Field("addSystemObject", &List::Add::addSystemObject);
    Class<List::Insert>("StateMachine.Action.List.Insert")
        .Field("list", &List::Insert::list)
        .Field("index", &List::Insert::index)
        .Field("type", &List::Insert::type)
        .Field("addInt", &List::Insert::addInt)
        .Field("addFloat", &List::Insert::addFloat)
        .Field("addString", &List::Insert::addString)
        .Field("addObject", &List::Insert::addObject)
        .Field("addVector2", &List::Insert::addVector2)
        .Field("addVector3", &List::Insert::addVector3)
        .Field("addBool", &List::Insert::addBool)
        .Field("addColor", &List::Insert::addColor)
        .Field("addSystemObject", &List::Insert::addSystemObject);
    Class<List::RemoveAt>("StateMachine.Action.List.RemoveAt")
        .Field("list", &List::RemoveAt::list)
        .Field("index", &List::RemoveAt::index);
    Class<List::Clear>("StateMachine.Action.List.Clear").Field("list", &List::Clear::list);
    Class<List::Reverse>("StateMachine.Action.List.Reverse").Field("list", &List::Reverse::list);
    Class<GetListCount>("StateMachine.Action.GetListCount")
        .Field("list", &GetListCount::list)
        .Field("store", &GetListCount::store)
        .Field("everyFrame", &GetListCount::everyFrame);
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

    // The preference table names eight of these without "Prefs.": the names stay as written.
    Class<Prefs::SetBool>("StateMachine.Action.Prefs.SetBool")
        .Field("key", &Prefs::SetBool::key)
        .Field("value", &Prefs::SetBool::value)
        .Field("everyFrame", &Prefs::SetBool::everyFrame);
    Class<Prefs::SetInt>("StateMachine.Action.Prefs.SetInt")
        .Field("key", &Prefs::SetInt::key)
        .Field("value", &Prefs::SetInt::value)
        .Field("everyFrame", &Prefs::SetInt::everyFrame);
    Class<Prefs::SetFloat>("StateMachine.Action.Prefs.SetFloat")
        .Field("key", &Prefs::SetFloat::key)
        .Field("value", &Prefs::SetFloat::value)
        .Field("everyFrame", &Prefs::SetFloat::everyFrame);
    Class<Prefs::SetString>("StateMachine.Action.Prefs.SetString")
        .Field("key", &Prefs::SetString::key)
        .Field("value", &Prefs::SetString::value)
        .Field("everyFrame", &Prefs::SetString::everyFrame);
    Class<Prefs::SetVector3>("StateMachine.Action.Prefs.SetVector3")
        .Field("key", &Prefs::SetVector3::key)
        .Field("value", &Prefs::SetVector3::value)
        .Field("everyFrame", &Prefs::SetVector3::everyFrame);
    Class<Prefs::GetBool>("StateMachine.Action.Prefs.GetBool")
        .Field("key", &Prefs::GetBool::key)
        .Field("defaultValue", &Prefs::GetBool::defaultValue)
        .Field("store", &Prefs::GetBool::store)
        .Field("everyFrame", &Prefs::GetBool::everyFrame);
    Class<GetInt>("StateMachine.Action.GetInt")
        .Field("key", &GetInt::key)
        .Field("defaultValue", &GetInt::defaultValue)
        .Field("store", &GetInt::store)
        .Field("everyFrame", &GetInt::everyFrame);
    Class<GetFloat>("StateMachine.Action.GetFloat")
        .Field("key", &GetFloat::key)
        .Field("defaultValue", &GetFloat::defaultValue)
        .Field("store", &GetFloat::store)
        .Field("everyFrame", &GetFloat::everyFrame);
    Class<GetString>("StateMachine.Action.GetString")
        .Field("key", &GetString::key)
        .Field("defaultValue", &GetString::defaultValue)
        .Field("store", &GetString::store)
        .Field("everyFrame", &GetString::everyFrame);
    Class<GetVector3>("StateMachine.Action.GetVector3")
        .Field("key", &GetVector3::key)
        .Field("defaultValue", &GetVector3::defaultValue)
        .Field("store", &GetVector3::store)
        .Field("everyFrame", &GetVector3::everyFrame);
    Class<HasKey>("StateMachine.Action.HasKey")
        .Field("key", &HasKey::key)
        .Field("store", &HasKey::store)
        .Field("everyFrame", &HasKey::everyFrame);
    Class<DeleteKey>("StateMachine.Action.DeleteKey").Field("key", &DeleteKey::key);
    Class<DeleteAll>("StateMachine.Action.DeleteAll");
    Class<Save>("StateMachine.Action.Save").Field("everyFrame", &Save::everyFrame);
}
