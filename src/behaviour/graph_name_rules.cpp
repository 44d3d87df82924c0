#include "behaviour/graph_name_rules.h"

#include "behaviour/actions/member_actions.h"
#include "behaviour/engine_tools.h"
#include "behaviour/node.h"
#include "behaviour/parameter_fields.h"
#include "behaviour/string_parameter.h"
#include "engine/core/layers.h"
#include "engine/core/messages.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

#include <rttr/instance.h>
#include <rttr/property.h>
#include <rttr/type.h>

#include <optional>
#include <string_view>

namespace StateMachine {
namespace {

enum class NameKind {
    Class,     // a class of the reflection registry, as EngineTools::GetType finds it
    Component, // a component class as a scene object finds it by name: full or simple
    Member, // a public field, else a property, of the class another field names
    Method, // a method of the class another field names that a delayed call can make
    Scene,  // a scene of the build list
    Tag,    // a defined tag
};

struct NameRule {
    std::string_view node;       // the registered name of the action or condition; empty: any node
    std::string_view field;      // a text field, or a text parameter field
    NameKind kind;
    std::string_view classField; // Member and Method: the field that names the class
    // The node says nothing of an empty name when it runs (it just finds nothing): the
    // verifier reports it. Elsewhere the node's own run-time message covers it.
    bool emptyUnreported = false;
};

// Which fields hold which kind of name. Nodes that other libraries register are matched by
// name, so their rules hold wherever those libraries are linked.
constexpr NameRule kRules[] = {
    // GetComponent, GetComponentInChildren, AddComponent and Enabled refuse an empty name.
    // GetComponentInChildren takes only a registry name.
    {{}, "className", NameKind::Component, {}},
    {"StateMachine.Action.GetComponentInChildren", "className", NameKind::Class, {}},
    {"StateMachine.Condition.HasComponent", "component", NameKind::Component, {}, true},
    {"StateMachine.Action.GetProperty", "component", NameKind::Class, {}},
    {"StateMachine.Action.GetObjectProperty", "component", NameKind::Class, {}},
    {"StateMachine.Action.SetProperty", "component", NameKind::Class, {}},
    {"StateMachine.Action.GetProperty", "property", NameKind::Member, "component"},
    {"StateMachine.Action.GetObjectProperty", "property", NameKind::Member, "component"},
    {"StateMachine.Action.SetProperty", "property", NameKind::Member, "component"},
    // An empty class finds no script, which Invoke reports; an empty method is reported only
    // when the call falls due.
    {"StateMachine.Action.Math.Invoke", "behaviour", NameKind::Component, {}},
    {"StateMachine.Action.Math.Invoke", "methodName", NameKind::Method, "behaviour", true},
    {"StateMachine.Action.LoadLevel", "level", NameKind::Scene, {}},
    {"StateMachine.Action.CanStreamedLevelBeLoaded", "level", NameKind::Scene, {}},
    {"StateMachine.Action.GetStreamProgressForLevel", "level", NameKind::Scene, {}},
    {"StateMachine.Condition.CanStreamedLevelBeLoaded", "level", NameKind::Scene, {}},
    {"StateMachine.Action.FindWithTag", "tag", NameKind::Tag, {}},
    {"StateMachine.Action.FindClosest", "tag", NameKind::Tag, {}},
    {"StateMachine.Action.SetTag", "tag", NameKind::Tag, {}},
    {"StateMachine.Condition.IsTag", "tag", NameKind::Tag, {}, true},
};

struct ConstantName {
    std::string value;
    std::string field;
};

// The text a field holds when it is known before the graph runs: a plain text field, or a
// text parameter marked constant. None for a reference, a missing field or another kind.
std::optional<ConstantName> ConstantText(const rttr::type& type, const rttr::instance& node, std::string_view name)
{
    const rttr::property field = type.get_property(rttr::string_view(name.data(), name.size()));
    if (!field.is_valid())
        return std::nullopt;
    if (field.get_type() == rttr::type::get<std::string>())
        return ConstantName{field.get_value(node).get_value<std::string>(), std::string(name)};
    const auto* text = dynamic_cast<const StringParameter*>(GetParameterField(field, node));
    if (!text || !text->isConstant)
        return std::nullopt;
    return ConstantName{text->value, std::string(name) + ".value"};
}

std::optional<rttr::type> ClassNamed(const std::string& name)
{
    const rttr::type type = EngineTools::GetType(name);
    if (type.is_valid() && type.is_class())
        return type;
    return std::nullopt;
}

std::optional<rttr::type> ComponentClassNamed(const std::string& name)
{
    if (std::optional<rttr::type> type = ClassNamed(name))
        return type;
    const rttr::type component = rttr::type::get<Engine::Component>();
    for (const rttr::type& type : rttr::type::get_types()) {
        const rttr::string_view full = type.get_name();
        if (type.is_class() && type.is_derived_from(component) &&
            Engine::SceneObject::NamesType(std::string_view(full.data(), full.size()), name))
            return type;
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// What is wrong with the name, or nothing.
std::optional<std::string> Problem(const NameRule& rule, const std::string& name, const rttr::type& type,
                                   const rttr::instance& node)
{
    switch (rule.kind) {
    case NameKind::Class:
        if (ClassNamed(name))
            return std::nullopt;
        return Quoted(name) + " names no registered class";
    case NameKind::Component:
        if (ComponentClassNamed(name))
            return std::nullopt;
        return Quoted(name) + " names no registered component class";
    case NameKind::Scene:
        if (Engine::SceneManager::CanLoad(name))
            return std::nullopt;
        return Quoted(name) + " is not a scene of the build list";
    case NameKind::Tag:
        if (Engine::Tags::IsDefined(name))
            return std::nullopt;
        return Quoted(name) + " is not a defined tag";
    case NameKind::Member:
    case NameKind::Method: break;
    }
    // Only against a constant class that exists; its own rule reports one that does not.
    const std::optional<ConstantName> className = ConstantText(type, node, rule.classField);
    // Invoke finds its script as a scene object does, by full or simple name.
    const auto resolve = rule.kind == NameKind::Method ? ComponentClassNamed : ClassNamed;
    const std::optional<rttr::type> owner = className ? resolve(className->value) : std::nullopt;
    if (!owner)
        return std::nullopt;
    if (rule.kind == NameKind::Member) {
        if (Action::MemberNamed(*owner, name))
            return std::nullopt;
        return Quoted(className->value) + " has no public field or property " + Quoted(name);
    }
    // A delayed call comes without an argument.
    const Engine::Messages::Handler* handler = Engine::Messages::Find(*owner, name, false);
    if (handler && !handler->takesArgument)
        return std::nullopt;
    return Quoted(className->value) + " has no method " + Quoted(name) + " that can be called without an argument";
}

} // namespace

std::vector<NameProblem> CheckNodeNames(const Node& node)
{
    const rttr::type type = rttr::type::get(node);
    const std::string_view typeName(type.get_name().data(), type.get_name().size());
    const rttr::instance instance(node);
    std::vector<NameProblem> problems;
    // A rule for any node gives way to one for this node's class on the same field.
    const auto hasOwnRule = [&](std::string_view field) {
        for (const NameRule& own : kRules)
            if (own.node == typeName && own.field == field)
                return true;
        return false;
    };
    for (const NameRule& rule : kRules) {
        if (rule.node.empty() ? hasOwnRule(rule.field) : rule.node != typeName)
            continue;
        const std::optional<ConstantName> name = ConstantText(type, instance, rule.field);
        if (!name || (name->value.empty() && !rule.emptyUnreported))
            continue;
        if (std::optional<std::string> message = Problem(rule, name->value, type, instance))
            problems.push_back({name->field, std::move(*message)});
    }
    return problems;
}

} // namespace StateMachine
