#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnalyticsResult {
    Ok = 0,
    InvalidData = 1, // an event without a name
};

// One custom event: its name and its parameters, all texts.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// Where custom events go. Called on the main thread.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual AnalyticsResult Send(const AnalyticsEvent& event) = 0;
};

// Keeps the events in memory, in the order they were sent; nothing leaves the machine.
// It holds the latest `capacity` events, so that a long session cannot grow it without end.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr std::size_t DefaultCapacity = 10000;

    explicit RecordingAnalyticsSink(std::size_t capacity = DefaultCapacity);

    AnalyticsResult Send(const AnalyticsEvent& event) override;
    std::vector<AnalyticsEvent> Events() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::vector<AnalyticsEvent> events_;
};

// The runtime's analytics-events service. Events go to the recording sink unless another
// sink was installed.
class Analytics {
public:
    // An empty name is refused with InvalidData and reaches no sink.
    static AnalyticsResult CustomEvent(std::string_view eventName,
                                       const std::map<std::string, std::string>& parameters = {});

    // The recording sink that serves while no other sink is installed.
    static RecordingAnalyticsSink& Recording();
    // Null goes back to the recording sink.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
};

} // namespace Engine
