#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

// Numbered as the engine's log types are numbered in stored and shown data.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
    int contextInstanceId = 0; // 0: no context object
    std::string contextName;
};

// The engine log. Thread-safe: any thread may write; listeners run on the writing thread.
class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Assert(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // Subscribes a listener; the returned id removes it. Subscription swaps the list
    // copy-on-write, so a listener may unsubscribe itself while being called.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    // Echo to standard error (on by default; MEWSLY_LOG_QUIET=1 turns it off).
    static void SetConsoleEcho(bool enabled);
    static bool ConsoleEcho();
};

// Runs `action`; an exception it throws is logged (with the context object) and
// swallowed, so one faulty hook, timer action or worker cannot take others down.
// False when it threw.
template <class F>
bool RunLogged(F&& action, const Object* context = nullptr, std::string_view unknownError = "unknown exception")
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    } catch (...) {
        Log::Exception(unknownError, context);
    }
    return false;
}

// Collects every message written while it lives; for tests.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    // True when a message of the type contains the text.
    bool Contains(LogType type, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogType type) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    std::uint64_t listenerId_ = 0;
    bool restoreEcho_ = true;
};

} // namespace Engine
