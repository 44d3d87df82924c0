/*
 * Queues form posts on the calling thread and sends them from one worker, which starts with the
 * first accepted post. A post becomes a Job that carries its own copy of the fields and time-outs,
 * and the worker takes jobs in order and completes each one's HttpRequest, which the caller polls.
 * mutex_ guards the queue, the stop flag, the time-outs and the drop count, and is not held during
 * a transfer. Shutdown is final: posts made after it are completed at once with an error.
 */
#include "engine/services/http_client.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// libcurl's global set-up, once per process.
void InitCurl()
{
    // A function-local static is initialised once even with several threads or clients, and
    // PostForm gets here before it starts its worker.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

std::string Escape(CURL* curl, const std::string& text)
{
    // The result is libcurl's own allocation, so it is copied and then released with curl_free.
    char* escaped = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
    if (!escaped)
        return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

// Claims the whole block as consumed; a smaller count would make libcurl fail the transfer with a
// write error.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes libcurl abandon the transfer, which is how Shutdown cuts short the
    // request in flight.
    return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

} // namespace

long HttpRequest::status() const
{
    std::lock_guard lock(mutex_);
    return status_;
}

std::string HttpRequest::error() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

void HttpRequest::Complete(long status, std::string error)
{
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        error_ = std::move(error);
    }
    // Set last, with release order: a thread that sees isDone() true through its acquire load also
    // sees the final status and error.
    done_.store(true, std::memory_order_release);
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { Shutdown(); }

HttpClient& HttpClient::Current() { return Runtime::Current().Service<HttpClient>(); }

bool HttpClient::IsPostableUrl(const std::string& url)
{
    std::string lower = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool http = lower.rfind("http://", 0) == 0 && url.size() > 7;
    const bool https = lower.rfind("https://", 0) == 0 && url.size() > 8;
    if (!http && !https)
        return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void HttpClient::SetTimeouts(double connectSeconds, double totalSeconds)
{
    std::lock_guard lock(mutex_);
    // A value of 0 must not reach libcurl, where it would mean its own long connect default or no
    // total limit at all.
    connectTimeout_ = connectSeconds > 0 ? connectSeconds : DefaultConnectTimeout;
    totalTimeout_ = totalSeconds > 0 ? totalSeconds : DefaultTotalTimeout;
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpFields& fields)
{
    auto request = std::make_shared<HttpRequest>();
    if (!IsPostableUrl(url)) {
        Log::Warning("HttpClient: only http and https addresses are posted to; the request is refused");
        request->Complete(0, "refused: not an http or https address");
        return request;
    }
    std::lock_guard lock(mutex_);
    if (stopping_) {
        request->Complete(0, "dropped: the client has shut down");
        return request;
    }
    // The request being sent has already left the queue, so it does not count towards the
    // capacity.
    if (queue_.size() >= QueueCapacity) {
        ++droppedInBurst_;
        request->Complete(0, "dropped: the request queue is full");
        return request;
    }
    // An accepted post ends a burst: after three drops, the next post that fits logs one warning
    // with the count 3.
    ReportDrops();
    queue_.push_back({url, fields, connectTimeout_, totalTimeout_, request});
    if (!worker_.joinable()) {
        InitCurl();
        worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return request;
}

void HttpClient::ReportDrops()
{
    if (droppedInBurst_ == 0)
        return;
    Log::Warning(fmt::format("HttpClient: the request queue was full ({} waiting); {} requests were dropped",
                             QueueCapacity, droppedInBurst_));
    droppedInBurst_ = 0;
}

void HttpClient::Shutdown()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !worker_.joinable())
            return;
        stopping_ = true;
        ReportDrops();
        // The waiting jobs are taken out under the lock and completed after it is released; the
        // worker then finds stopping_ set and an empty queue.
        dropped.swap(queue_);
    }
    abort_.store(true);
    wake_.notify_all();
    if (!dropped.empty())
        Log::Info(fmt::format("HttpClient: {} waiting requests were dropped at quit", dropped.size()));
    for (Job& job : dropped)
        job.request->Complete(0, "dropped at quit");
    // Joined without holding mutex_, because the worker needs that lock to see stopping_ and
    // leave.
    if (worker_.joinable())
        worker_.join();
}

void HttpClient::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception that left the thread's function would end the process, so it becomes the
        // request's error instead.
        try {
            Send(job);
        } catch (const std::exception& e) {
            job.request->Complete(0, e.what());
        }
    }
}

void HttpClient::Send(Job& job)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.request->Complete(0, "the transfer could not be set up");
        return;
    }
    // Builds the form text: the fields {"a", "x y"} and {"b", "1&2"} give "a=x%20y&b=1%262".
    // libcurl does not copy CURLOPT_POSTFIELDS, so body has to live until the transfer is over.
    std::string body;
    for (const auto& [key, value] : job.fields) {
        if (!body.empty())
            body += '&';
        body += Escape(curl, key) + '=' + Escape(curl, value);
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeout * 1000));
    // Keeps libcurl from using signals for its time-outs, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Progress is not called unless this is switched off, and without it abort_ would have no
    // effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no response arrived. It is read before the clean-up, which frees the handle it
    // comes from.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK)
        job.request->Complete(status, errorText[0] ? errorText : curl_easy_strerror(result));
    else if (status >= 400)
        job.request->Complete(status, "HTTP " + std::to_string(status));
    else
        job.request->Complete(status, {});
}

} // namespace Engine
