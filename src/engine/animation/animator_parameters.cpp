/*
 * Keeps one value per graph parameter, at the same index as in the graph, so that playback can
 * read by index while other callers use name hashes. Bind sizes the list and loads the defaults;
 * until it has run with a graph, every lookup fails. The accessors by hash all pass through Find,
 * which checks the type and limits the warnings, and they turn its -1 into a default value or a
 * write without effect.
 */
#include "engine/animation/animator_parameters.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

const char* TypeName(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only for a value outside the enumeration.
    return "unknown";
}

} // namespace

void AnimatorParameters::Bind(const AnimatorGraph* graph, const Object* owner)
{
    graph_ = graph;
    owner_ = owner;
    values_.assign(graph ? graph->parameters.size() : 0, Value{});
    warned_.clear();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto& parameter = graph->parameters[i];
        values_[i].number = parameter.defaultFloat;
        values_[i].integer = parameter.defaultInt;
        // A trigger starts unset even if its default flag is true.
        values_[i].flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
    }
}

int AnimatorParameters::Find(std::int32_t hash, AnimatorParameterType type, std::string_view name,
                             bool triggerToo) const
{
    const int index = graph_ ? graph_->FindParameter(hash) : -1;
    if (index >= 0) {
        const AnimatorParameterType found = graph_->parameters[static_cast<std::size_t>(index)].type;
        if (found == type || (triggerToo && found == AnimatorParameterType::Trigger))
            return index;
    }
    // Only the hash is remembered, so an unknown name and every type mismatch under it share one
    // warning until the next Bind. The list is mutable because the const getters land here too.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end())
        return -1;
    warned_.push_back(hash);
    const std::string who = "Animator '" + (owner_ ? owner_->name() : std::string()) + "': ";
    if (index < 0)
        Log::Warning(who + "the controller has no parameter " +
                         (name.empty() ? "of hash " + std::to_string(hash) : "'" + std::string(name) + "'"),
                     owner_);
    else
        Log::Warning(who + "the parameter '" + graph_->parameters[static_cast<std::size_t>(index)].name + "' is no " +
                         TypeName(type),
                     owner_);
    return -1;
}

float AnimatorParameters::GetFloat(std::int32_t hash, std::string_view name) const
{
    const int i = Find(hash, AnimatorParameterType::Float, name);
    return i < 0 ? 0.0f : FloatAt(i);
}

int AnimatorParameters::GetInt(std::int32_t hash, std::string_view name) const
{
    const int i = Find(hash, AnimatorParameterType::Int, name);
    return i < 0 ? 0 : IntAt(i);
}

bool AnimatorParameters::GetBool(std::int32_t hash, std::string_view name) const
{
    // Reading a trigger this way does not consume it.
    const int i = Find(hash, AnimatorParameterType::Bool, name, true);
    return i >= 0 && BoolAt(i);
}

void AnimatorParameters::SetFloat(std::int32_t hash, float value, std::string_view name)
{
    if (const int i = Find(hash, AnimatorParameterType::Float, name); i >= 0) {
        values_[static_cast<std::size_t>(i)].number = value;
        // Drops leftover speed, so a later damped write starts from rest.
        values_[static_cast<std::size_t>(i)].velocity = 0.0f;
    }
}

void AnimatorParameters::SetFloat(std::int32_t hash, float value, float dampTime, float deltaTime,
                                  std::string_view name)
{
    if (!(dampTime > 0.0f) || !(deltaTime > 0.0f)) {
        SetFloat(hash, value, name);
        return;
    }
    const int i = Find(hash, AnimatorParameterType::Float, name);
    if (i < 0)
        return;
    Value& v = values_[static_cast<std::size_t>(i)];
    v.number = Mathf::SmoothDamp(v.number, value, v.velocity, dampTime, std::numeric_limits<float>::infinity(), deltaTime);
    // Smoothing only creeps up on its target, so a near value is snapped to it: within 0.00001 for
    // a target of 0.5, within 0.002 for 200. Clearing the velocity lets the next write start from
    // rest.
    if (std::fabs(value - v.number) <= 1e-5f * std::max(1.0f, std::fabs(value))) {
        v.number = value;
        v.velocity = 0.0f;
    }
}

void AnimatorParameters::SetInt(std::int32_t hash, int value, std::string_view name)
{
    if (const int i = Find(hash, AnimatorParameterType::Int, name); i >= 0)
        values_[static_cast<std::size_t>(i)].integer = value;
}

void AnimatorParameters::SetBool(std::int32_t hash, bool value, std::string_view name)
{
    // Find is not asked to accept triggers here, so writing a trigger as a bool changes nothing.
    if (const int i = Find(hash, AnimatorParameterType::Bool, name); i >= 0)
        values_[static_cast<std::size_t>(i)].flag = value;
}

void AnimatorParameters::SetTrigger(std::int32_t hash, bool set, std::string_view name)
{
    // A false `set` withdraws a pending trigger; otherwise it stays set until a taken transition
    // that tests it clears it.
    if (const int i = Find(hash, AnimatorParameterType::Trigger, name); i >= 0)
        values_[static_cast<std::size_t>(i)].flag = set;
}

} // namespace Engine
