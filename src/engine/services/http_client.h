#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

// The completion of one posted request, polled by the main thread.
class HttpRequest {
public:
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // The HTTP status; 0 when no answer came.
    long status() const;
    // Empty on an answer below 400; the transfer's error, or "HTTP <status>", otherwise.
    std::string error() const;

private:
    friend class HttpClient;
    void Complete(long status, std::string error);

    mutable std::mutex mutex_;
    long status_ = 0;
    std::string error_;
    std::atomic<bool> done_{false};
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Form posts on libcurl, sent one at a time by one worker thread, so that the main thread
// never waits on the network: PostForm returns at once with the request's completion.
// - Every key and value is escaped by libcurl and joined in the given order.
// - Only http and https, for the request and (as redirects are off) nothing else.
// - Connect and total time-outs.
// - At most QueueCapacity requests wait; a post beyond that is dropped (completed with an
//   error at once), and each burst of drops is told in one warning with its count.
// - Shutdown (and the destructor) drops the waiting requests, in one log line, aborts the
//   one in flight and joins the worker.
// Bodies and URLs are never logged: they may carry ids of the player.
class HttpClient {
public:
    static constexpr std::size_t QueueCapacity = 64;
    static constexpr double DefaultConnectTimeout = 5.0;
    static constexpr double DefaultTotalTimeout = 10.0;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The current runtime's client.
    static HttpClient& Current();
    // Whether the address is one this client posts to: an http or https URL.
    static bool IsPostableUrl(const std::string& url);

    // Seconds; values of 0 or less keep the defaults. For the requests posted after.
    void SetTimeouts(double connectSeconds, double totalSeconds);

    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpFields& fields);
    void Shutdown();

private:
    struct Job {
        std::string url;
        HttpFields fields;
        double connectTimeout;
        double totalTimeout;
        std::shared_ptr<HttpRequest> request;
    };
    void Run();
    void Send(Job& job);
    void ReportDrops();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::thread worker_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::size_t droppedInBurst_ = 0;
    double connectTimeout_ = DefaultConnectTimeout;
    double totalTimeout_ = DefaultTotalTimeout;
};

} // namespace Engine
