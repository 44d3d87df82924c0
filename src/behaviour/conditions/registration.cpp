/*
 * Makes the conditions known to the reflection system, so that code holding only a name can find a
 * class and reach its fields. Each entry pairs a text name with a C++ type, and each field entry
 * pairs a text name with a member pointer. The names are plain literals, independent of the C++
 * identifiers: renaming a member forces a change to the pointer but leaves the text as it was, and
 * changing the text alters what lookups by name must ask for. The comparer enum is registered by
 * the same scheme, one text for each value.
 */
#include "behaviour/conditions/application_conditions.h"
#include "behaviour/conditions/exit_time.h"
#include "behaviour/conditions/float_comparer.h"
#include "behaviour/conditions/input_conditions.h"
#include "behaviour/conditions/parameter_conditions.h"
#include "behaviour/conditions/scene_object_conditions.h"
#include "behaviour/conditions/string_conditions.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialisation, before `main` when it is linked into the
// program, so nothing here may depend on state set up later. A new condition needs an entry here
// with its inputs, and a new field on a listed class needs its own `Field` call. Base classes are
// not named here, since RTTR takes them from `RTTR_ENABLE` in the class. Conditions with a
// yes-or-no answer to compare list `equals`, number tests list `comparer` and `value`, and the key
// and button tests have neither. `exitTime` is marked `NonSerialized` because it is a run-time
// value, unlike `time` and `remember`, which are settings.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Condition;

    Enum<FloatComparer>("StateMachine.Condition.FloatComparer", {{"Less", FloatComparer::Less},
                                                                 {"Greater", FloatComparer::Greater},
                                                                 {"Equal", FloatComparer::Equal},
                                                                 {"NotEqual", FloatComparer::NotEqual},
                                                                 {"LessOrEqual", FloatComparer::LessOrEqual},
                                                                 {"GreaterOrEqual", FloatComparer::GreaterOrEqual}});

    // Parameter comparisons.
    Class<CompareBool>("StateMachine.Condition.CompareBool")
        .Field("parameter", &CompareBool::parameter)
        .Field("equals", &CompareBool::equals);
    Class<GetBool>("StateMachine.Condition.GetBool")
        .Field("parameter", &GetBool::parameter)
        .Field("equals", &GetBool::equals);
    Class<CompareFloat>("StateMachine.Condition.CompareFloat")
        .Field("parameter", &CompareFloat::parameter)
        .Field("comparer", &CompareFloat::comparer)
        .Field("value", &CompareFloat::value);
    Class<GetFloat>("StateMachine.Condition.GetFloat")
        .Field("parameter", &GetFloat::parameter)
        .Field("comparer", &GetFloat::comparer)
        .Field("value", &GetFloat::value);
    Class<CompareInt>("StateMachine.Condition.CompareInt")
        .Field("parameter", &CompareInt::parameter)
        .Field("comparer", &CompareInt::comparer)
        .Field("value", &CompareInt::value);
    Class<GetInt>("StateMachine.Condition.GetInt")
        .Field("parameter", &GetInt::parameter)
        .Field("comparer", &GetInt::comparer)
        .Field("value", &GetInt::value);
    Class<CompareObject>("StateMachine.Condition.CompareObject")
        .Field("parameter", &CompareObject::parameter)
        .Field("value", &CompareObject::value)
        .Field("equals", &CompareObject::equals);
    Class<IsNull>("StateMachine.Condition.IsNull")
        .Field("target", &IsNull::target)
        .Field("equals", &IsNull::equals);

    // String tests.
    Class<IsStringEqual>("StateMachine.Condition.IsStringEqual")
        .Field("first", &IsStringEqual::first)
        .Field("second", &IsStringEqual::second)
        .Field("equals", &IsStringEqual::equals);
    Class<ContainsString>("StateMachine.Condition.ContainsString")
        .Field("first", &ContainsString::first)
        .Field("second", &ContainsString::second)
        .Field("equals", &ContainsString::equals);
    Class<IsStringStartWith>("StateMachine.Condition.IsStringStartWith")
        .Field("target", &IsStringStartWith::target)
        .Field("startWith", &IsStringStartWith::startWith)
        .Field("equals", &IsStringStartWith::equals);
    Class<IsStringEndWith>("StateMachine.Condition.IsStringEndWith")
        .Field("target", &IsStringEndWith::target)
        .Field("endsWith", &IsStringEndWith::endsWith)
        .Field("equals", &IsStringEndWith::equals);
    Class<IsStringNullOrEmpty>("StateMachine.Condition.IsStringNullOrEmpty")
        .Field("target", &IsStringNullOrEmpty::target)
        .Field("equals", &IsStringNullOrEmpty::equals);

    // Scene-object tests.
    Class<IsActive>("StateMachine.Condition.IsActive")
        .Field("target", &IsActive::target)
        .Field("equals", &IsActive::equals);
    Class<IsLayer>("StateMachine.Condition.IsLayer")
        .Field("target", &IsLayer::target)
        .Field("layer", &IsLayer::layer)
        .Field("equals", &IsLayer::equals);
    Class<IsName>("StateMachine.Condition.IsName")
        .Field("target", &IsName::target)
        .Field("testString", &IsName::testString)
        .Field("equals", &IsName::equals);
    Class<IsTag>("StateMachine.Condition.IsTag")
        .Field("target", &IsTag::target)
        .Field("tag", &IsTag::tag)
        .Field("equals", &IsTag::equals);
    Class<HasComponent>("StateMachine.Condition.HasComponent")
        .Field("sceneObject", &HasComponent::sceneObject)
        .Field("component", &HasComponent::component)
        .Field("equals", &HasComponent::equals);
    Class<Distance>("StateMachine.Condition.Distance")
        .Field("first", &Distance::first)
        .Field("secondPosition", &Distance::secondPosition)
        .Field("second", &Distance::second)
        .Field("comparer", &Distance::comparer)
        .Field("value", &Distance::value);

    // Input tests.
    Class<GetAnyKeyDown>("StateMachine.Condition.GetAnyKeyDown");
    Class<GetButtonDown>("StateMachine.Condition.GetButtonDown").Field("buttonName", &GetButtonDown::buttonName);
    Class<GetButtonUp>("StateMachine.Condition.GetButtonUp").Field("buttonName", &GetButtonUp::buttonName);
    Class<GetKeyDown>("StateMachine.Condition.GetKeyDown").Field("keyCode", &GetKeyDown::keyCode);
    Class<GetKeyUp>("StateMachine.Condition.GetKeyUp").Field("keyCode", &GetKeyUp::keyCode);
    Class<GetMouseButtonDown>("StateMachine.Condition.GetMouseButtonDown").Field("button", &GetMouseButtonDown::button);
    Class<GetMouseButtonUp>("StateMachine.Condition.GetMouseButtonUp").Field("button", &GetMouseButtonUp::button);

    // Application tests.
    Class<CanStreamedLevelBeLoaded>("StateMachine.Condition.CanStreamedLevelBeLoaded")
        .Field("level", &CanStreamedLevelBeLoaded::level)
        .Field("equals", &CanStreamedLevelBeLoaded::equals);
    Class<IsConnectedToInternet>("StateMachine.Condition.IsConnectedToInternet")
        .Field("equals", &IsConnectedToInternet::equals);
    Class<IsEditor>("StateMachine.Condition.IsEditor").Field("equals", &IsEditor::equals);
    Class<IsLoadingLevel>("StateMachine.Condition.IsLoadingLevel").Field("equals", &IsLoadingLevel::equals);
    Class<IsWebPlayer>("StateMachine.Condition.IsWebPlayer").Field("equals", &IsWebPlayer::equals);

    // The timer; its deadline is run-time state of the copy.
    Class<ExitTime>("StateMachine.Condition.ExitTime")
        .Field("time", &ExitTime::time)
        .Field("remember", &ExitTime::remember)
        .Field("exitTime", &ExitTime::exitTime, NonSerialized);
}
