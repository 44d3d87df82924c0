/*
 * Routes named events to the installed sink, or to a process-wide recording sink when there is
 * none. One mutex guards the choice of sink, and the recording sink guards its own list with
 * another.
 */
#include "engine/services/analytics.h"

#include <utility>

namespace Engine {

namespace {

struct Service {
    std::mutex mutex;
    std::shared_ptr<AnalyticsSink> installed;
};

Service& service()
{
    static Service instance;
    return instance;
}

} // namespace

// Zero becomes one, because Send would otherwise erase an element from an empty list.
RecordingAnalyticsSink::RecordingAnalyticsSink(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

AnalyticsResult RecordingAnalyticsSink::Send(const AnalyticsEvent& event)
{
    std::lock_guard lock(mutex_);
    // Makes room for one more: with capacity 3 and three events held, 3 - 3 + 1 = 1 is erased.
    if (events_.size() >= capacity_)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(events_.size() - capacity_ + 1));
    events_.push_back(event);
    return AnalyticsResult::Ok;
}

std::vector<AnalyticsEvent> RecordingAnalyticsSink::Events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

void RecordingAnalyticsSink::Clear()
{
    std::lock_guard lock(mutex_);
    events_.clear();
}

RecordingAnalyticsSink& Analytics::Recording()
{
    static RecordingAnalyticsSink recording;
    return recording;
}

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink)
{
    std::lock_guard lock(service().mutex);
    service().installed = std::move(sink);
}

AnalyticsResult Analytics::CustomEvent(std::string_view eventName, const std::map<std::string, std::string>& parameters)
{
    if (eventName.empty())
        return AnalyticsResult::InvalidData;
    std::shared_ptr<AnalyticsSink> sink;
    {
        // The copied pointer keeps the sink alive if SetSink replaces it meanwhile, and Send runs
        // without the lock.
        std::lock_guard lock(service().mutex);
        sink = service().installed;
    }
    const AnalyticsEvent event{std::string(eventName), parameters};
    return sink ? sink->Send(event) : Recording().Send(event);
}

} // namespace Engine
