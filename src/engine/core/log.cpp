/*
 * Sends every log call through one function, which builds a message, prints it to stderr if echo
 * is on, and hands it to the registered listeners. LogCapture is such a listener: it collects
 * messages in a shared buffer for its lifetime and can silence the console meanwhile.
 */
#include "engine/core/log.h"

#include "engine/core/callback.h"
#include "engine/core/object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Engine {
namespace {

Callback<void(const LogMessage&)>& Listeners()
{
    static Callback<void(const LogMessage&)> listeners;
    return listeners;
}

std::atomic<bool>& Echo()
{
    // The environment is read once, on first use; a value starting with 1 turns echo off until
    // SetConsoleEcho changes it.
    static std::atomic<bool> echo{[] {
        const char* quiet = std::getenv("MEWSLY_LOG_QUIET");
        return !(quiet && quiet[0] == '1');
    }()};
    return echo;
}

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Error: return "Error: ";
    case LogType::Assert: return "Assert: ";
    case LogType::Warning: return "Warning: ";
    case LogType::Exception: return "Exception: ";
    case LogType::Log: break;
    }
    return "";
}

} // namespace

void Log::Write(LogType type, std::string_view message, const Object* context)
{
    LogMessage entry;
    entry.type = type;
    entry.message.assign(message);
    // The id and name are copied, so a listener can keep the message after the object is gone.
    if (context) {
        entry.contextInstanceId = context->GetInstanceID();
        entry.contextName = context->name();
    }
    if (Echo().load(std::memory_order_relaxed)) {
        // Keeps lines from different threads apart. The lock ends with this block, so a listener
        // that logs does not wait on it.
        static std::mutex outMutex;
        std::lock_guard lock(outMutex);
        if (entry.contextInstanceId != 0)
            std::fprintf(stderr, "%s%s (%s)\n", Prefix(type), entry.message.c_str(), entry.contextName.c_str());
        else
            std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
    }
    // Listeners are called whether or not echo is on, which is how a silenced capture still
    // receives messages.
    Listeners().Invoke(entry);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Log::Assert(std::string_view message, const Object* context) { Write(LogType::Assert, message, context); }
void Log::Exception(const std::exception& error, const Object* context)
{
    Write(LogType::Exception, error.what(), context);
}
void Log::Exception(std::string_view message, const Object* context) { Write(LogType::Exception, message, context); }

std::uint64_t Log::AddListener(Listener listener)
{
    return Listeners().Add([fn = std::move(listener)](const LogMessage& message) {
        try {
            fn(message);
        } catch (...) {
            // A faulty listener must not take the log, or the other listeners, down with it.
        }
    });
}

void Log::RemoveListener(std::uint64_t id) { Listeners().Remove(id); }

void Log::SetConsoleEcho(bool enabled) { Echo().store(enabled); }
bool Log::ConsoleEcho() { return Echo().load(); }

// Held by shared pointer and guarded by its own mutex, since messages may arrive from other
// threads while a test reads them.
struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogMessage> messages;
};

LogCapture::LogCapture(bool silenceConsole) : state_(std::make_shared<State>())
{
    // The setting is saved even when the console is not silenced, because the destructor restores
    // it in either case. Overlapping captures should end in reverse order: if the outer one ends
    // first, the inner one puts back the silenced state it saw.
    restoreEcho_ = Log::ConsoleEcho();
    if (silenceConsole)
        Log::SetConsoleEcho(false);
    // The listener holds the state itself rather than the capture object, so the buffer lives as
    // long as either needs it.
    listenerId_ = Log::AddListener([state = state_](const LogMessage& m) {
        std::lock_guard lock(state->mutex);
        state->messages.push_back(m);
    });
}

LogCapture::~LogCapture()
{
    Log::RemoveListener(listenerId_);
    Log::SetConsoleEcho(restoreEcho_);
}

std::vector<LogMessage> LogCapture::Messages() const
{
    std::lock_guard lock(state_->mutex);
    // Returns a copy made under the lock, so later messages do not change the caller's list.
    return state_->messages;
}

bool LogCapture::Contains(LogType type, std::string_view text) const
{
    std::lock_guard lock(state_->mutex);
    // The text may appear anywhere in the message and case matters; an empty text matches any
    // message of the type.
    for (const auto& m : state_->messages)
        if (m.type == type && m.message.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const
{
    std::lock_guard lock(state_->mutex);
    for (const auto& m : state_->messages)
        if (m.message.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogType type) const
{
    std::lock_guard lock(state_->mutex);
    int n = 0;
    for (const auto& m : state_->messages)
        n += m.type == type ? 1 : 0;
    return n;
}

void LogCapture::Clear()
{
    // Empties the buffer only; the listener stays registered and later messages are still
    // collected.
    std::lock_guard lock(state_->mutex);
    state_->messages.clear();
}

} // namespace Engine
