/*
 * Passes the debug actions' parameters to the engine's log and debug drawing, reading them anew on
 * each run.
 */
#include "behaviour/actions/debug_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "engine/core/debug.h"
#include "engine/core/log.h"

namespace StateMachine::Action {

// Engine::Log is written in full because plain Log means the action class here.
void Log::DoWork() { Engine::Log::Write(Engine::LogType::Log, Read(message)); }

void DrawLine::DoWork() { Engine::Debug::DrawLine(Read(start), Read(end), Read(color)); }

void DrawRay::DoWork()
{
    Engine::Debug::DrawRay(Read(start), Read(direction), Read(color), Read(duration), Read(depthTest));
}

void ClearDeveloperConsole::DoWork() { Engine::Debug::ClearDeveloperConsole(); }

} // namespace StateMachine::Action
