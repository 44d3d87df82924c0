/*
 * Lets a test decide when and how saved-game calls are answered. The four overrides record the
 * call, then hand Answer one closure for success and one for failure; Answer drops both, runs one
 * at once, or queues it under the frame it is due. A hook on the runtime's Clock phase gives the
 * due answers. The constructor adds that hook to the current runtime, so a runtime must exist
 * before the fake is made.
 */
#pragma once

#include "engine/core/runtime.h"
#include "engine/services/saved_games_service.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

enum class SavedGameOperation { Open, Read, Commit, Delete };

// A scriptable saved-games service. It holds its slots in memory and answers each call
// after a latency in frames (1 by default; 0 answers inside the call), with a failure for
// the operations told to fail, or never for those told so. Every call is recorded with
// its arguments. Install it with Engine::SavedGames::Current().SetService.
class FakeSavedGames final : public Engine::SavedGamesService {
public:
    struct Slot {
        std::string description;
        std::vector<std::uint8_t> bytes;
    };
    struct Call {
        SavedGameOperation operation;
        std::string name;
        // Only Open passes a real source and strategy. The other calls pass {}, which sets these
        // two to their enum's zero value and not to the defaults written here.
        Engine::SavedGameDataSource source = Engine::SavedGameDataSource::ReadCacheOrNetwork;
        Engine::SavedGameConflictStrategy strategy = Engine::SavedGameConflictStrategy::UseMostRecentlySaved;
        std::string description; // of a commit
        std::vector<std::uint8_t> bytes; // of a commit
    };

    FakeSavedGames() : queue_(std::make_shared<Queue>())
    {
        // The hook stays with the runtime and may outlive the fake, so it holds the queue weakly:
        // once the fake is gone, lock() gives null and the hook does nothing.
        Engine::Runtime::Current().AddPhaseHook(Engine::FramePhase::Clock, [weak = std::weak_ptr<Queue>(queue_)] {
            if (const auto queue = weak.lock())
                queue->Run(Engine::Runtime::Current().time().frameCount);
        });
    }

    // Failure and silence are looked up when a call is made, so a later change leaves answers
    // already queued as they are. An operation marked both ways stays silent.
    void Fail(SavedGameOperation operation, bool fail = true) { Mark(failing_, operation, fail); }
    void NeverAnswer(SavedGameOperation operation, bool never = true) { Mark(silent_, operation, never); }
    void SetLatency(int frames) { latency_ = frames < 0 ? 0 : frames; }

    std::map<std::string, Slot> slots;
    const std::vector<Call>& calls() const { return calls_; }
    // Answers scheduled and not given yet.
    std::size_t scheduled() const { return queue_->due.size(); }

    void Open(const std::string& name, Engine::SavedGameDataSource source, Engine::SavedGameConflictStrategy strategy,
              OpenAnswer answer) override
    {
        // An unknown name still opens with success, with an empty description, and no slot is
        // created by it.
        calls_.push_back({SavedGameOperation::Open, name, source, strategy, {}, {}});
        const auto found = slots.find(name);
        Engine::SavedGameMetadata game{name, found == slots.end() ? std::string() : found->second.description, true};
        Answer(SavedGameOperation::Open, [answer, game] { answer(Engine::SavedGameStatus::Success, game); },
               [answer, name] { answer(Engine::SavedGameStatus::Failure, {name, {}, false}); });
    }

    void Read(const Engine::SavedGameMetadata& game, ReadAnswer answer) override
    {
        calls_.push_back({SavedGameOperation::Read, game.name, {}, {}, {}, {}});
        const auto found = slots.find(game.name);
        // Copied at the time of the call, so a commit answered while this read waits does not
        // change the bytes it returns.
        std::vector<std::uint8_t> bytes = found == slots.end() ? std::vector<std::uint8_t>() : found->second.bytes;
        Answer(SavedGameOperation::Read, [answer, bytes] { answer(Engine::SavedGameStatus::Success, bytes); },
               [answer] { answer(Engine::SavedGameStatus::Failure, {}); });
    }

    void Commit(const Engine::SavedGameMetadata& game, const std::string& description,
                const std::vector<std::uint8_t>& bytes, CommitAnswer answer) override
    {
        calls_.push_back({SavedGameOperation::Commit, game.name, {}, {}, description, bytes});
        Answer(
            SavedGameOperation::Commit,
            [this, answer, game, description, bytes] {
                // The slot is written when the answer is given, not when the call is made, so a
                // failed, silent or still queued commit leaves the slots untouched.
                slots[game.name] = {description, bytes};
                answer(Engine::SavedGameStatus::Success, {game.name, description, true});
            },
            [answer, game] { answer(Engine::SavedGameStatus::Failure, game); });
    }

    void Delete(const Engine::SavedGameMetadata& game, DeleteAnswer answer) override
    {
        calls_.push_back({SavedGameOperation::Delete, game.name, {}, {}, {}, {}});
        Answer(
            SavedGameOperation::Delete,
            [this, answer, name = game.name] {
                // Erasing a name that has no slot does nothing, and the answer is still success.
                slots.erase(name);
                answer(Engine::SavedGameStatus::Success);
            },
            [answer] { answer(Engine::SavedGameStatus::Failure); });
    }

private:
    struct Queue {
        // A multimap keeps entries with equal keys in insertion order, so answers due on the same
        // frame are given in the order of their calls.
        std::multimap<int, std::function<void()>> due; // by the frame of the answer
        void Run(int frame)
        {
            // The entry is taken out before it is called, because an answer may make a new call
            // that adds to the queue. With latency 1, a call made from an answer at frame 5 is
            // queued for frame 6, so this loop leaves it for the next run.
            while (!due.empty() && due.begin()->first <= frame) {
                auto answer = std::move(due.begin()->second);
                due.erase(due.begin());
                answer();
            }
        }
    };

    static void Mark(std::set<SavedGameOperation>& set, SavedGameOperation operation, bool on)
    {
        if (on)
            set.insert(operation);
        else
            set.erase(operation);
    }

    void Answer(SavedGameOperation operation, std::function<void()> success, std::function<void()> failure)
    {
        // Silence is tested first; the call has been recorded by then, but neither closure is
        // kept.
        if (silent_.contains(operation))
            return;
        auto answer = failing_.contains(operation) ? std::move(failure) : std::move(success);
        if (latency_ == 0)
            answer();
        else
            queue_->due.emplace(Engine::Runtime::Current().time().frameCount + latency_, std::move(answer));
    }

    std::shared_ptr<Queue> queue_;
    std::set<SavedGameOperation> failing_;
    std::set<SavedGameOperation> silent_;
    int latency_ = 1;
    std::vector<Call> calls_;
};

} // namespace TestSupport
