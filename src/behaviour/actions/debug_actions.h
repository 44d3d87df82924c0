#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"

// Aids for the graph's author: log lines, lines drawn for the developer, the console.
namespace StateMachine::Action {

// Writes `message` to the engine log as a plain message.
class Log final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> message;

protected:
    void DoWork() override;
};

// A line from `start` to `end`, shown for the frame it is drawn in.
class DrawLine final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> start;
    Engine::Handle<Vector3Parameter> end;
    Engine::Handle<ColorParameter> color;

protected:
    void DoWork() override;
};

// A ray from `start` along `direction`, shown `duration` seconds of game time and hidden
// behind geometry when `depthTest` is set.
class DrawRay final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> start;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<ColorParameter> color;
    Engine::Handle<FloatParameter> duration;
    Engine::Handle<BoolParameter> depthTest;

protected:
    void DoWork() override;
};

// Would pause an authoring editor; the game has none, so it only finishes.
class Break final : public OnceAction {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override {}
};

// Asks the developer console to clear itself.
class ClearDeveloperConsole final : public OnceAction {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override;
};

// Only finishes.
class Beep final : public OnceAction {
    RTTR_ENABLE(OnceAction)
protected:
    void DoWork() override {}
};

} // namespace StateMachine::Action
