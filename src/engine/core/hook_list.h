#pragma once

#include "engine/core/log.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Engine callbacks by id (phase hooks, quit hooks). A run goes over a snapshot, so hooks may
// add or remove hooks; one that throws is logged and the next one runs.
class HookList {
public:
    void Add(std::uint64_t id, std::function<void()> hook) { hooks_.emplace_back(id, std::move(hook)); }
    bool Remove(std::uint64_t id) { return std::erase_if(hooks_, [id](auto& h) { return h.first == id; }) > 0; }
    bool empty() const { return hooks_.empty(); }
    void RunAll() const
    {
        if (hooks_.empty())
            return;
        const auto snapshot = hooks_;
        for (const auto& [id, hook] : snapshot)
            RunLogged(hook);
    }
    void Clear() { hooks_.clear(); }

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> hooks_;
};

} // namespace Engine
