#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

namespace detail {
struct RunningRoutine;

// The predicates of WaitUntil and WaitWhile. A wait holds only a token, so the wait value
// is trivially destructible; the scheduler takes the predicate when the wait is yielded.
// A predicate nobody took is dropped at the second end of frame after it was stored.
class WaitPredicates {
public:
    static std::uint64_t Store(std::function<bool()> predicate);
    // The stored predicate, once; empty for a token already taken or dropped.
    static std::function<bool()> Take(std::uint64_t token);
    static void Sweep();
    static void Clear();
    static std::size_t Count();
};

template <class F, class Wait>
concept WaitPredicate = !std::is_same_v<std::remove_cvref_t<F>, Wait> && std::is_invocable_r_v<bool, F&>;
// g++ 12 destroys every temporary made inside a co_yield operand twice (a lambda written
// there included). A temporary predicate is therefore accepted only when destroying it is a
// no-op; one that owns something is named first and passed by name, and copied here.
template <class F>
concept HarmlessTemporary = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class Wait>
class PredicateWait {
public:
    PredicateWait() = default;
    template <class F>
        requires WaitPredicate<F, Wait> && HarmlessTemporary<F>
    PredicateWait(F&& predicate) : token_(WaitPredicates::Store(std::function<bool()>(std::forward<F>(predicate))))
    {
    }
    // Refused: a temporary predicate that owns something (a lambda capturing by value, a
    // std::function). Name it and pass the name.
    template <class F>
        requires WaitPredicate<F, Wait> && (!HarmlessTemporary<F>)
    PredicateWait(F&& predicate) = delete;

    std::uint64_t token() const { return token_; }

private:
    std::uint64_t token_ = 0;
};
} // namespace detail

// Wait values a routine yields (`co_yield WaitForSeconds{2}`); `co_yield nullptr` waits one frame.
struct WaitForNextFrame {};
struct WaitForSeconds { float seconds = 0; };          // scaled game time
struct WaitForSecondsRealtime { float seconds = 0; };  // unscaled real time
struct WaitForEndOfFrame {};                           // after rendering, this frame
struct WaitForFixedUpdate {};                          // after the next physics step's hooks
// Polled from the next frame. Each wait is yielded once: yielding hands its predicate over.
struct WaitUntil : detail::PredicateWait<WaitUntil> {
    using PredicateWait::PredicateWait;
};
struct WaitWhile : detail::PredicateWait<WaitWhile> {
    using PredicateWait::PredicateWait;
};

class Routine;

// A routine running on the scheduler, as returned by StartCoroutine. Weak: reads as
// finished once the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::uint64_t Id() const { return state_ ? state_->id : 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

    struct State {
        std::uint64_t id = 0;
        bool finished = false;
        detail::RunningRoutine* running = nullptr; // the scheduler's record while it runs
    };
    explicit RoutineHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

using YieldInstruction = std::variant<WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                      WaitForFixedUpdate, WaitUntil, WaitWhile, std::shared_ptr<Routine>,
                                      RoutineHandle>;

// A step-wise body written as a C++20 coroutine. It does nothing until stepped: the
// scheduler steps it, and so can code that drives a body by hand (MoveNext/Current).
class Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Store(WaitForNextFrame{}); }
        std::suspend_always yield_value(WaitForNextFrame w) { return Store(w); }
        std::suspend_always yield_value(WaitForSeconds w) { return Store(w); }
        std::suspend_always yield_value(WaitForSecondsRealtime w) { return Store(w); }
        std::suspend_always yield_value(WaitForEndOfFrame w) { return Store(w); }
        std::suspend_always yield_value(WaitForFixedUpdate w) { return Store(w); }
        std::suspend_always yield_value(WaitUntil w) { return Store(w); }
        std::suspend_always yield_value(WaitWhile w) { return Store(w); }
        // A nested body: the scheduler runs it to its end, then resumes this one.
        std::suspend_always yield_value(Routine&& nested);
        std::suspend_always yield_value(RoutineHandle other) { return Store(std::move(other)); }
        std::suspend_always yield_value(YieldInstruction&& value)
        {
            current = std::move(value);
            return {};
        }

    private:
        template <class W>
        std::suspend_always Store(W&& w)
        {
            current = std::forward<W>(w);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Runs the body to its next yield. False once the body has finished. An exception
    // thrown by the body is rethrown here, and the body counts as finished.
    bool MoveNext();
    // The wait value of the last yield.
    YieldInstruction& Current() { return handle_.promise().current; }
    bool IsDone() const { return !handle_ || handle_.done(); }
    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Release()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested)
{
    current = std::make_shared<Routine>(std::move(nested));
    return {};
}

inline bool Routine::MoveNext()
{
    if (IsDone())
        return false;
    handle_.resume();
    if (handle_.promise().error)
        std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
}

inline bool RoutineHandle::IsRunning() const { return state_ && !state_->finished; }

} // namespace Engine
