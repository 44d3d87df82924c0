/*
 * Plays the remote end of an HTTP upload for a test. libmicrohttpd runs Handle on a thread per
 * connection, several times for one request: to set up its state, to collect the body, and at last
 * to record and answer it. The test's thread steers this through SetStatus, Stall and Release and
 * reads Bodies and Arrived, so one mutex guards the state both sides touch, and a condition
 * variable wakes the held requests.
 */
#pragma once

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// An HTTP server inside the test process, on 127.0.0.1 at a port the system picks. It
// records the body of every request and answers with the status a test sets; while
// stalled it holds each request unanswered, for at most MaxStall, until released.
class LoopbackHttpServer {
public:
    // Shorter than the 30 s connection timeout given to the daemon, so a held request gets its
    // answer before that runs out.
    static constexpr std::chrono::seconds MaxStall{20};

    LoopbackHttpServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        daemon_ = MHD_start_daemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr,
                                   nullptr, &LoopbackHttpServer::Handle, this, MHD_OPTION_SOCK_ADDR, &address,
                                   MHD_OPTION_CONNECTION_TIMEOUT, 30u, MHD_OPTION_END);
        if (!daemon_)
            throw std::runtime_error("the loopback server did not start");
        // Port 0 above leaves the choice to the system, so the real number has to be asked of the
        // running daemon.
        port_ = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
    }
    ~LoopbackHttpServer()
    {
        // Stopping the daemon waits for its connection threads; without the release a stalled
        // request could hold that up for as long as MaxStall.
        Release();
        MHD_stop_daemon(daemon_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    void SetStatus(unsigned status)
    {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    void Stall()
    {
        std::lock_guard lock(mutex_);
        stalled_ = true;
    }
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            stalled_ = false;
        }
        released_.notify_all();
    }
    std::vector<std::string> Bodies() const
    {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    // Requests that arrived, answered or not.
    std::size_t Arrived() const
    {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

private:
    struct Upload {
        std::string body;
    };

    static MHD_Result Handle(void* self, MHD_Connection* connection, const char*, const char*, const char*,
                             const char* data, size_t* size, void** state)
    {
        auto* server = static_cast<LoopbackHttpServer*>(self);
        // The first call for a request brings no body yet. It counts the arrival, so Arrived can
        // be ahead of the number of bodies.
        if (!*state) {
            *state = new Upload;
            std::lock_guard lock(server->mutex_);
            ++server->arrived_;
            return MHD_YES;
        }
        auto* upload = static_cast<Upload*>(*state);
        // The body may come in several pieces. Setting the size to 0 tells the library that the
        // whole piece was taken; a call with size 0 then marks the end.
        if (*size > 0) {
            upload->body.append(data, *size);
            *size = 0;
            return MHD_YES;
        }
        unsigned status = 200;
        {
            std::unique_lock lock(server->mutex_);
            // Recorded before the wait, so a test can see the body of a request that is still
            // held.
            server->bodies_.push_back(upload->body);
            // The wait gives up the mutex, so the test can go on calling the server meanwhile. The
            // status is read afterwards, so one set during the stall counts.
            server->released_.wait_for(lock, MaxStall, [server] { return !server->stalled_; });
            status = server->status_;
        }
        delete upload;
        *state = nullptr;
        MHD_Response* response = MHD_create_response_from_buffer(0, const_cast<char*>(""), MHD_RESPMEM_PERSISTENT);
        const MHD_Result result = MHD_queue_response(connection, status, response);
        // Drops only this function's reference; a queued response keeps its own until it is sent.
        MHD_destroy_response(response);
        return result;
    }

    MHD_Daemon* daemon_ = nullptr;
    unsigned short port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    unsigned status_ = 200;
    bool stalled_ = false;
    std::size_t arrived_ = 0;
    std::vector<std::string> bodies_;
};

} // namespace TestSupport
