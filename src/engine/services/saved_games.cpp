#include "engine/services/saved_games.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/local_saved_games.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

// What a service's answers go into, from any thread; shared with the answer callbacks,
// so that one called after the port went finds it still there.
struct Inbox {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> answers;
};

template <class... Args>
std::shared_ptr<std::function<void(Args...)>> Share(std::function<void(Args...)> answer)
{
    if (!answer)
        answer = [](Args...) {};
    return std::make_shared<std::function<void(Args...)>>(std::move(answer));
}

// The callback the service gets for one call: it files the answer under the call's id.
template <class... Args>
std::function<void(Args...)> Poster(const std::shared_ptr<Inbox>& inbox, std::uint64_t id,
                                    std::shared_ptr<std::function<void(Args...)>> answer)
{
    return [weak = std::weak_ptr<Inbox>(inbox), id, answer](Args... args) {
        const auto box = weak.lock();
        if (!box)
            return;
        std::function<void()> deliver = [answer, values = std::make_tuple(std::move(args)...)]() mutable {
            std::apply(*answer, std::move(values));
        };
        std::lock_guard lock(box->mutex);
        box->answers.emplace_back(id, std::move(deliver));
    };
}

} // namespace

struct SavedGames::State {
    struct Call {
        std::uint64_t id;
        int frame;       // the frame of the call: its answer comes in a later one
        double deadline; // in real seconds since startup
        std::string what;
        std::function<void(SavedGameStatus)> fail; // answers the call as failed
    };

    Runtime* runtime = nullptr;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::vector<std::pair<std::uint64_t, std::function<void()>>> arrived; // taken, for a later frame
    std::vector<Call> calls;
    std::shared_ptr<SavedGamesService> service;
    double timeout = DefaultTimeoutSeconds;
    std::uint64_t lastId = 0;

    SavedGamesService& Service()
    {
        if (!service)
            service = std::make_shared<LocalSavedGames>();
        return *service;
    }

    // Registers a call, then makes it; a service that throws has failed the call.
    template <class Answer, class Make>
    void Run(std::string what, const Answer& answer, std::function<void(SavedGameStatus)> failWith, Make make)
    {
        const std::uint64_t id = ++lastId;
        calls.push_back({id, runtime->time().frameCount, runtime->time().realtimeSinceStartup + timeout, what, failWith});
        try {
            make(Poster(inbox, id, answer));
        } catch (const std::exception& e) {
            Log::Warning("SavedGames: " + what + " failed in the service: " + e.what());
            std::lock_guard lock(inbox->mutex);
            inbox->answers.emplace_back(id, [failWith] { failWith(SavedGameStatus::Failure); });
        }
    }

    std::vector<Call>::iterator Find(std::uint64_t id)
    {
        return std::find_if(calls.begin(), calls.end(), [id](const Call& c) { return c.id == id; });
    }

    static void Answer(const std::function<void()>& deliver, const std::string& what)
    {
        try {
            deliver();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("SavedGames: the answer to " + what + " threw");
        }
    }

    void Deliver()
    {
        const int frame = runtime->time().frameCount;
        const double now = runtime->time().realtimeSinceStartup;
        {
            std::lock_guard lock(inbox->mutex);
            for (auto& answer : inbox->answers)
                arrived.push_back(std::move(answer));
            inbox->answers.clear();
        }
        // Answers given now may start calls: those wait for the next frame.
        for (auto& [id, deliver] : std::exchange(arrived, {})) {
            const auto call = Find(id);
            if (call == calls.end()) {
                Log::Warning("SavedGames: an answer came for a call that was answered already or timed out; "
                             "it is dropped");
                continue;
            }
            if (call->frame >= frame) {
                arrived.emplace_back(id, std::move(deliver));
                continue;
            }
            const std::string what = call->what;
            calls.erase(call);
            Answer(deliver, what);
        }
        std::vector<std::uint64_t> late;
        for (const Call& call : calls)
            if (call.frame < frame && call.deadline <= now)
                late.push_back(call.id);
        for (const std::uint64_t id : late) {
            const auto call = Find(id);
            if (call == calls.end())
                continue;
            Call expired = std::move(*call);
            calls.erase(call);
            Log::Warning(fmt::format("SavedGames: the service did not answer {} within {:g} s; the call fails",
                                     expired.what, timeout));
            Answer([&expired] { expired.fail(SavedGameStatus::TimedOut); }, expired.what);
        }
    }
};

SavedGames::SavedGames() : state_(std::make_shared<State>())
{
    state_->runtime = &Runtime::Current();
    state_->runtime->AddPhaseHook(FramePhase::Update, [weak = std::weak_ptr<State>(state_)] {
        if (const auto state = weak.lock())
            state->Deliver();
    });
}

SavedGames::~SavedGames() = default;

SavedGames& SavedGames::Current() { return Runtime::Current().Service<SavedGames>(); }

void SavedGames::SetService(std::shared_ptr<SavedGamesService> service) { state_->service = std::move(service); }
SavedGamesService& SavedGames::service() { return state_->Service(); }
void SavedGames::SetTimeout(double seconds) { state_->timeout = seconds > 0 ? seconds : DefaultTimeoutSeconds; }
double SavedGames::timeout() const { return state_->timeout; }
std::size_t SavedGames::waiting() const { return state_->calls.size(); }

void SavedGames::Open(const std::string& name, SavedGameDataSource source, SavedGameConflictStrategy strategy,
                      SavedGamesService::OpenAnswer answer)
{
    auto shared = Share(std::move(answer));
    state_->Run(
        "the open of '" + name + "'", shared,
        [shared, name](SavedGameStatus status) { (*shared)(status, SavedGameMetadata{name, {}, false}); },
        [&](SavedGamesService::OpenAnswer post) { state_->Service().Open(name, source, strategy, std::move(post)); });
}

void SavedGames::Read(const SavedGameMetadata& game, SavedGamesService::ReadAnswer answer)
{
    auto shared = Share(std::move(answer));
    state_->Run(
        "the read of '" + game.name + "'", shared, [shared](SavedGameStatus status) { (*shared)(status, {}); },
        [&](SavedGamesService::ReadAnswer post) { state_->Service().Read(game, std::move(post)); });
}

void SavedGames::Commit(const SavedGameMetadata& game, const std::string& description,
                        const std::vector<std::uint8_t>& bytes, SavedGamesService::CommitAnswer answer)
{
    auto shared = Share(std::move(answer));
    state_->Run(
        "the commit of '" + game.name + "'", shared, [shared, game](SavedGameStatus status) { (*shared)(status, game); },
        [&](SavedGamesService::CommitAnswer post) { state_->Service().Commit(game, description, bytes, std::move(post)); });
}

void SavedGames::Delete(const SavedGameMetadata& game, SavedGamesService::DeleteAnswer answer)
{
    auto shared = Share(std::move(answer));
    state_->Run(
        "the delete of '" + game.name + "'", shared, [shared](SavedGameStatus status) { (*shared)(status); },
        [&](SavedGamesService::DeleteAnswer post) { state_->Service().Delete(game, std::move(post)); });
}

} // namespace Engine
