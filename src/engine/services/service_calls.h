#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

class Runtime;

// The calls a port has made to an outside service and not yet answered to its caller.
// Every call is answered exactly once, on the main thread, in a later frame than the call
// and never inside it, whatever the service does: an answer that comes twice is taken
// once, one that does not come in time is given as the call's time-out answer (with a
// warning), and a late one is then dropped. Answers are handed over in the Update phase.
// The service may answer from any thread; the answers wait in an inbox until the frame.
class ServiceCalls {
public:
    // `owner` starts the log lines ("SavedGames", "GamesService").
    ServiceCalls(std::string owner, double timeoutSeconds);
    ~ServiceCalls();
    ServiceCalls(const ServiceCalls&) = delete;
    ServiceCalls& operator=(const ServiceCalls&) = delete;

    // Real seconds from a call to its time-out; a value of 0 or less keeps the default.
    void SetTimeout(double seconds);
    double timeout() const;
    std::size_t waiting() const;

    // Registers a call described by `what`, then makes it: `make` gets the callback that
    // files the service's answer. `unanswered` answers the caller when the service does not:
    // with true when it did not in time, with false when `make` threw.
    template <class... Args, class Make>
    void Run(std::string what, std::function<void(Args...)> answer, std::function<void(bool)> unanswered, Make make)
    {
        auto shared = std::make_shared<std::function<void(Args...)>>(
            answer ? std::move(answer) : std::function<void(Args...)>([](Args...) {}));
        const std::uint64_t id = Register(std::move(what), std::move(unanswered));
        std::function<void(Args...)> post = [weak = std::weak_ptr<Inbox>(inbox_), id, shared](Args... args) {
            const auto box = weak.lock();
            if (!box)
                return;
            std::function<void()> deliver = [shared, values = std::make_tuple(std::move(args)...)]() mutable {
                std::apply(*shared, std::move(values));
            };
            std::lock_guard lock(box->mutex);
            box->answers.emplace_back(id, std::move(deliver));
        };
        try {
            make(std::move(post));
        } catch (const std::exception& e) {
            Failed(id, e.what());
        } catch (...) {
            Failed(id, "an unknown error");
        }
    }

private:
    struct Inbox {
        std::mutex mutex;
        std::vector<std::pair<std::uint64_t, std::function<void()>>> answers;
    };
    struct State;

    std::uint64_t Register(std::string what, std::function<void(bool)> unanswered);
    void Failed(std::uint64_t id, const std::string& reason);

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::shared_ptr<State> state_;
};

} // namespace Engine
