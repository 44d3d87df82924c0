#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription to a Callback; 0 is none.
using CallbackId = std::uint64_t;

// Who a handler belongs to, for code that unsubscribes by identity instead of keeping
// an id: the target object and the name of the member that handles the call.
struct CallbackKey {
    const void* target = nullptr;
    std::string member;
    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

namespace detail {
// What a token needs of a callback list, whatever the list's signature.
class CallbackListBase {
public:
    virtual ~CallbackListBase() = default;
    virtual bool Remove(CallbackId id) = 0;
};
} // namespace detail

// Unsubscribes when it goes. Holds the list weakly, so it may outlive its Callback.
class ScopedCallbackToken {
public:
    ScopedCallbackToken() = default;
    ScopedCallbackToken(std::weak_ptr<detail::CallbackListBase> list, CallbackId id)
        : list_(std::move(list)), id_(id)
    {
    }
    ~ScopedCallbackToken() { Reset(); }
    ScopedCallbackToken(ScopedCallbackToken&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0))
    {
    }
    ScopedCallbackToken& operator=(ScopedCallbackToken&& other) noexcept
    {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ScopedCallbackToken(const ScopedCallbackToken&) = delete;
    ScopedCallbackToken& operator=(const ScopedCallbackToken&) = delete;

    CallbackId Id() const { return id_; }

    // Unsubscribes now.
    void Reset()
    {
        if (const auto list = list_.lock(); list && id_ != 0)
            list->Remove(id_);
        list_.reset();
        id_ = 0;
    }

    // Leaves the subscription in place and hands back its id.
    CallbackId Release()
    {
        list_.reset();
        return std::exchange(id_, 0);
    }

private:
    std::weak_ptr<detail::CallbackListBase> list_;
    CallbackId id_ = 0;
};

template <class Signature>
class Callback;

// A multicast callback. Handlers run in the order they were added; one added twice runs
// twice. Invoke runs over a snapshot of the list, so a handler may add or remove
// handlers (itself included) and the change applies from the next Invoke. Any thread
// may subscribe, unsubscribe and invoke: the lock guards only the swap of the list,
// never a running handler. A handler's exception leaves Invoke and skips the rest.
template <class... Args>
class Callback<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

    CallbackId Add(Handler handler) { return list_->Insert({0, std::nullopt, {}, std::move(handler)}); }

    // Removable by key as well as by id; see Remove(const CallbackKey&).
    CallbackId Add(CallbackKey key, Handler handler)
    {
        return list_->Insert({0, std::move(key), {}, std::move(handler)});
    }

    // Calls stop, and the handler is dropped, once `alive` answers false.
    CallbackId AddWhile(std::function<bool()> alive, Handler handler)
    {
        return list_->Insert({0, std::nullopt, std::move(alive), std::move(handler)});
    }
    // Both: removable by key, and dropped once `alive` answers false.
    CallbackId AddWhile(CallbackKey key, std::function<bool()> alive, Handler handler)
    {
        return list_->Insert({0, std::move(key), std::move(alive), std::move(handler)});
    }

    // Calls stop, and the handler is dropped, once `target` has expired. The target is
    // held for the length of each call.
    template <class T>
    CallbackId Add(std::weak_ptr<T> target, Handler handler)
    {
        return AddWhile([target] { return !target.expired(); },
                        [target, call = std::move(handler)](Args... args) {
                            if (const auto held = target.lock())
                                call(args...);
                        });
    }

    [[nodiscard]] ScopedCallbackToken Subscribe(Handler handler)
    {
        return ScopedCallbackToken(list_, Add(std::move(handler)));
    }

    bool Remove(CallbackId id) { return list_->Remove(id); }
    // Removes the handler last added with this key.
    bool Remove(const CallbackKey& key)
    {
        return list_->RemoveLast([&key](const Entry& entry) { return entry.key == key; });
    }
    void Clear() { list_->Clear(); }

    std::size_t Count() const { return list_->Snapshot()->size(); }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const
    {
        // Held locally: a handler may destroy the owner of this callback.
        const std::shared_ptr<List> list = list_;
        const std::shared_ptr<const Entries> snapshot = list->Snapshot();
        std::vector<CallbackId> dead;
        for (const Entry& entry : *snapshot) {
            if (entry.alive && !entry.alive()) {
                dead.push_back(entry.id);
                continue;
            }
            entry.handler(args...);
        }
        for (const CallbackId id : dead)
            list->Remove(id);
    }

private:
    struct Entry {
        CallbackId id;
        std::optional<CallbackKey> key;
        std::function<bool()> alive; // empty: always alive
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    class List final : public detail::CallbackListBase {
    public:
        std::shared_ptr<const Entries> Snapshot() const
        {
            std::lock_guard lock(mutex_);
            return entries_;
        }

        CallbackId Insert(Entry entry)
        {
            std::shared_ptr<const Entries> old; // released after the lock, see RemoveLast
            std::lock_guard lock(mutex_);
            const CallbackId id = entry.id = nextId_++;
            auto next = std::make_shared<Entries>(*entries_);
            next->push_back(std::move(entry));
            old = std::exchange(entries_, std::move(next));
            return id;
        }

        template <class Match>
        bool RemoveLast(Match match)
        {
            // Handlers left behind are destroyed after the lock is released, since their
            // captures may unsubscribe from this very list.
            std::shared_ptr<const Entries> old;
            std::lock_guard lock(mutex_);
            for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
                if (!match(*it))
                    continue;
                auto next = std::make_shared<Entries>(*entries_);
                next->erase(next->begin() + (entries_->rend() - it - 1));
                old = std::exchange(entries_, std::move(next));
                return true;
            }
            return false;
        }

        bool Remove(CallbackId id) override
        {
            return id != 0 && RemoveLast([id](const Entry& entry) { return entry.id == id; });
        }

        void Clear()
        {
            std::shared_ptr<const Entries> old; // released after the lock, see RemoveLast
            std::lock_guard lock(mutex_);
            old = std::exchange(entries_, std::make_shared<const Entries>());
        }

    private:
        mutable std::mutex mutex_;
        std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
        CallbackId nextId_ = 1;
    };

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

} // namespace Engine
