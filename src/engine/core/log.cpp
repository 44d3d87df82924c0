#include "engine/core/log.h"

#include "engine/core/object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Engine {
namespace {

struct ListenerEntry {
    std::uint64_t id;
    Log::Listener fn;
};
using ListenerList = std::vector<ListenerEntry>;

std::mutex& ListMutex()
{
    static std::mutex m;
    return m;
}
std::shared_ptr<const ListenerList>& Listeners()
{
    static std::shared_ptr<const ListenerList> list = std::make_shared<ListenerList>();
    return list;
}
std::atomic<std::uint64_t> nextListenerId{1};

std::atomic<bool>& Echo()
{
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
    if (context) {
        entry.contextInstanceId = context->GetInstanceID();
        entry.contextName = context->name();
    }
    std::shared_ptr<const ListenerList> snapshot;
    {
        std::lock_guard lock(ListMutex());
        snapshot = Listeners();
    }
    if (Echo().load(std::memory_order_relaxed)) {
        static std::mutex outMutex;
        std::lock_guard lock(outMutex);
        if (entry.contextInstanceId != 0)
            std::fprintf(stderr, "%s%s (%s)\n", Prefix(type), entry.message.c_str(), entry.contextName.c_str());
        else
            std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
    }
    for (const auto& listener : *snapshot) {
        try {
            listener.fn(entry);
        } catch (...) {
            // A faulty listener must not take the log down with it.
        }
    }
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
    const auto id = nextListenerId.fetch_add(1);
    std::lock_guard lock(ListMutex());
    auto copy = std::make_shared<ListenerList>(*Listeners());
    copy->push_back({id, std::move(listener)});
    Listeners() = std::move(copy);
    return id;
}

void Log::RemoveListener(std::uint64_t id)
{
    std::lock_guard lock(ListMutex());
    auto copy = std::make_shared<ListenerList>(*Listeners());
    std::erase_if(*copy, [id](const ListenerEntry& e) { return e.id == id; });
    Listeners() = std::move(copy);
}

void Log::SetConsoleEcho(bool enabled) { Echo().store(enabled); }
bool Log::ConsoleEcho() { return Echo().load(); }

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogMessage> messages;
};

LogCapture::LogCapture(bool silenceConsole) : state_(std::make_shared<State>())
{
    restoreEcho_ = Log::ConsoleEcho();
    if (silenceConsole)
        Log::SetConsoleEcho(false);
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
    return state_->messages;
}

bool LogCapture::Contains(LogType type, std::string_view text) const
{
    std::lock_guard lock(state_->mutex);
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
    std::lock_guard lock(state_->mutex);
    state_->messages.clear();
}

} // namespace Engine
