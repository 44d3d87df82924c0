#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/string_parameter.h"

// Scene loading, web addresses, quitting and running in the background. Scenes are named
// as in the build list; the engine takes no path.
namespace StateMachine::Action {

// Switches itself off at entry when the text it needs is empty, with "Could not execute
// <type>, because the <what> is empty. Action disabled!"; the pattern then does nothing.
// Pattern is one of the registered run-pattern bases.
template <class Pattern>
class RequiredTextOf : public Pattern {
public:
    void OnEnter() override;

protected:
    virtual const Engine::Handle<StringParameter>& RequiredText() const = 0;
    virtual const char* RequiredWhat() const = 0; // "level name", "url"
};

// Works on the scene named `level`.
template <class Pattern>
class LevelAction : public RequiredTextOf<Pattern> {
public:
    Engine::Handle<StringParameter> level;

protected:
    const Engine::Handle<StringParameter>& RequiredText() const final { return level; }
    const char* RequiredWhat() const final { return "level name"; }
};

// Loads the scene, replacing the current scenes.
class LoadLevel final : public LevelAction<OnceAction> {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override;
};

// Whether the scene can be loaded now.
class CanStreamedLevelBeLoaded final : public LevelAction<StandardAction> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<BoolParameter> store;

protected:
    void DoWork() override;
};

// How much of the scene's data is there, 0 to 1.
class GetStreamProgressForLevel final : public LevelAction<StandardAction> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// The name of the last loaded scene.
class GetLoadedLevel final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> _name;

protected:
    void DoWork() override;
};

// Hands the address to the platform's handler. Only web addresses (http, https) are handed
// on; anything else is refused with a log line.
class OpenURL final : public RequiredTextOf<OnceAction> {
    RTTR_ENABLE(OnceAction)
public:
    Engine::Handle<StringParameter> url;

protected:
    const Engine::Handle<StringParameter>& RequiredText() const override { return url; }
    const char* RequiredWhat() const override { return "url"; }
    void DoWork() override;
};

class Quit final : public OnceAction {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override;
};

// Whether the application keeps running while it is not in front.
class RunInBackground final : public OnceAction {
    RTTR_ENABLE(OnceAction)
public:
    Engine::Handle<BoolParameter> state;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
