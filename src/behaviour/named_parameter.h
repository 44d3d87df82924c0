#pragma once

#include "engine/core/asset.h"

#include <functional>
#include <string>
#include <utility>

namespace StateMachine {

class StateMachine;

// A named variable of a behaviour graph: a constant holding its own value, or a reference
// that reads and writes through the parameter of that name, looked up among its machine's
// parameters first and then in the global collection.
class NamedParameter : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    bool isConstant = true;
    std::string reference;
    std::string group; // authoring label only
    std::string parameterName;
    Engine::Handle<StateMachine> stateMachine;
    bool isNone = false; // set by the copy for the reference "None"

    bool IsConstant() const { return isConstant; }
    void SetIsConstant(bool value) { isConstant = value; }
    const std::string& Reference() const { return reference; }
    void SetReference(const std::string& value) { reference = value; }
    const std::string& Group() const { return group; }
    void SetGroup(const std::string& value) { group = value; }
    const std::string& Name() const { return parameterName; }
    void SetParameterName(const std::string& value) { parameterName = value; }

    struct Resolved {
        NamedParameter* parameter = nullptr;
        bool global = false; // found only in the global collection
    };
    // The parameter `reference` names: the machine's first, then the global one. A
    // reference that finds the parameter itself counts as unresolved.
    Resolved ResolveReference() const;

    // The resolved parameter as the kind this access needs; the mismatch error otherwise.
    template <class K>
    K& RequireKind(NamedParameter& resolved, const char* expected) const
    {
        auto* typed = dynamic_cast<K*>(&resolved);
        if (!typed)
            ThrowMismatch(resolved, expected);
        return *typed;
    }
    // The one-step access of most kinds: a non-constant parameter reads and writes the
    // resolved parameter's stored value, or its own when nothing is resolved.
    template <class K, class V>
    V ReadStored(const V& own, NamedParameter* resolved, const char* expected) const
    {
        if (isConstant || !resolved)
            return own;
        return RequireKind<K>(*resolved, expected).value;
    }
    template <class K, class V>
    void WriteStored(V& own, const V& newValue, NamedParameter* resolved, const char* expected) const
    {
        own = newValue;
        if (isConstant || !resolved)
            return;
        RequireKind<K>(*resolved, expected).value = newValue;
    }
    // A reference of a kind that cannot serve this access.
    [[noreturn]] void ThrowMismatch(const NamedParameter& resolved, const char* expected) const;
    // False, with the log line, when the resolved parameter has no "Value" to bind to.
    static bool HasValueProperty(const NamedParameter& resolved);
};

// A getter or setter bound once to the "Value" of the parameter a reference resolved to,
// so that later accesses make no lookup. Rebinds when the resolved parameter changes.
template <class Signature>
class ValueDelegate;
template <class R, class... Args>
class ValueDelegate<R(Args...)> {
public:
    // Binds to `resolved` unless bound to it already; false (nothing bound, tried again at
    // the next access) when it has no "Value". A parameter not of kind K is a mismatch.
    template <class K, class Make>
    bool Bind(const NamedParameter& owner, NamedParameter& resolved, const char* expected, Make make)
    {
        if (target_.Get() == &resolved)
            return true;
        call_ = nullptr;
        target_.Reset();
        if (!NamedParameter::HasValueProperty(resolved))
            return false;
        K& typed = owner.RequireKind<K>(resolved, expected);
        call_ = make(typed);
        target_ = &resolved;
        return true;
    }
    R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

private:
    std::function<R(Args...)> call_;
    Engine::Handle<NamedParameter> target_;
};

// The resolved parameter as kind K, remembered while that parameter lives, so that repeated
// accesses make no run-time type test (one compares type names across libraries).
template <class K>
class KindMemo {
public:
    K* As(NamedParameter& resolved)
    {
        if (seen_.Get() != &resolved) {
            seen_ = &resolved;
            typed_ = dynamic_cast<K*>(&resolved);
        }
        return typed_;
    }

private:
    Engine::Handle<NamedParameter> seen_;
    K* typed_ = nullptr;
};

// Bounds reads and writes that follow references from parameter to parameter, so that a
// ring of references fails with an error instead of exhausting the stack.
class ReferenceChainGuard {
public:
    ReferenceChainGuard();
    ~ReferenceChainGuard();
    ReferenceChainGuard(const ReferenceChainGuard&) = delete;
    ReferenceChainGuard& operator=(const ReferenceChainGuard&) = delete;
};

// The weak cache of the kinds that resolve once: kept while its target lives, looked up
// again while nothing has been found or once the target is destroyed.
class ParameterCache {
public:
    NamedParameter::Resolved Get(const NamedParameter& owner)
    {
        if (NamedParameter* cached = param_.Get())
            return {cached, global_};
        const NamedParameter::Resolved found = owner.ResolveReference();
        param_ = found.parameter;
        global_ = found.global;
        return found;
    }

private:
    Engine::Handle<NamedParameter> param_;
    bool global_ = false;
};

} // namespace StateMachine
