#pragma once

#include "engine/services/analytics.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Engine {

// The desktop's analytics sink: a worker appends each event as one JSON line
// ({"name": ..., "parameters": {...}}) to a file, so the main thread never writes. At
// most MaxWaiting events wait; more are dropped and counted in one warning. The
// destructor writes what waits, then joins the worker.
class AnalyticsFileSink final : public AnalyticsSink {
public:
    static constexpr std::size_t MaxWaiting = 1024;

    // The default file: "analytics.jsonl" in the application's data folder.
    static std::filesystem::path DefaultFile();

    explicit AnalyticsFileSink(std::filesystem::path file);
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    AnalyticsResult Send(const AnalyticsEvent& event) override;

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<AnalyticsEvent> waiting_;
    std::size_t dropped_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Engine
