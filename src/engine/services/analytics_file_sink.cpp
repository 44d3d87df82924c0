/*
 * Hands events from the sender to one worker thread through a bounded queue. Send only appends
 * under the mutex and wakes the worker; Run swaps the whole queue out under the same mutex and
 * does the file work after releasing it.
 */
#include "engine/services/analytics_file_sink.h"

#include "engine/core/log.h"
#include "engine/device/application_data_folder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {

std::filesystem::path AnalyticsFileSink::DefaultFile()
{
    const std::filesystem::path data = ApplicationDataFolder::Path();
    return data.empty() ? data : data / "analytics.jsonl";
}

AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path file) : file_(std::move(file))
{
    // Started in the body, when every member the worker uses has been constructed.
    worker_ = std::thread([this] { Run(); });
}

AnalyticsFileSink::~AnalyticsFileSink()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

AnalyticsResult AnalyticsFileSink::Send(const AnalyticsEvent& event)
{
    if (event.name.empty())
        return AnalyticsResult::InvalidData;
    std::lock_guard lock(mutex_);
    if (waiting_.size() >= MaxWaiting) {
        // Only the first drop since the worker last took the queue is logged here; Run reports the
        // total. The caller still gets Ok.
        if (dropped_++ == 0)
            Log::Warning("AnalyticsFileSink: too many events wait to be written; new ones are dropped");
        return AnalyticsResult::Ok;
    }
    waiting_.push_back(event);
    wake_.notify_one();
    return AnalyticsResult::Ok;
}

void AnalyticsFileSink::Run()
{
    std::error_code ignored;
    if (!file_.empty())
        std::filesystem::create_directories(file_.parent_path(), ignored);
    for (;;) {
        std::deque<AnalyticsEvent> batch;
        std::size_t dropped = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            batch.swap(waiting_);
            std::swap(dropped, dropped_);
            // Stopping alone does not end the loop: a batch taken at shutdown is written first,
            // and the next pass finds the queue empty.
            if (batch.empty() && stopping_)
                return;
        }
        if (dropped > 0)
            Log::Warning("AnalyticsFileSink: " + std::to_string(dropped) + " events were dropped");
        // Without a path the batch is discarded, so the queue still drains.
        if (file_.empty())
            continue;
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        for (const AnalyticsEvent& event : batch) {
            nlohmann::json line{{"name", event.name}, {"parameters", event.parameters}};
            // Invalid UTF-8 is replaced, since a strict dump would throw and an exception leaving
            // the thread ends the program.
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        }
        if (!out)
            Log::Warning("AnalyticsFileSink: the events could not be written to " + file_.string());
    }
}

} // namespace Engine
