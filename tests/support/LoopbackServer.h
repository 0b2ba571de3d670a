#pragma once
// LoopbackServer: the one HTTP server the tests run as a back end: cpp-httplib on 127.0.0.1 with
// an ephemeral port, started and stopped by the test. Routes are added to `server` before Start.
// A route may hold its reply with Hold() until the test releases it (or the server stops).

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace kesh::test {

class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    // Binds 127.0.0.1 on a free port and serves on a thread of its own; false when it cannot bind.
    bool Start() {
        server.set_keep_alive_max_count(1);  // no idle connection holds up the stop
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) return false;
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server whose accept loop has begun.
        while (!server.is_running()) std::this_thread::yield();
        return true;
    }
    void Stop() {
        Release();
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }

    int Port() const { return port; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Called inside a route: waits until Release (or Stop).
    void Hold() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return released; });
    }
    void Release() {
        {
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    }

    // A loopback port that was free a moment ago and has no listener: connection refused.
    static int DeadPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

    httplib::Server server;

private:
    std::thread thread;
    int port = 0;
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
};

}  // namespace kesh::test
