#pragma once
// ServiceFake: a stand-in for the service back end on 127.0.0.1, for tests and for runs of the
// sample content. It answers the tracking endpoint with a client tag and every other POST with an
// empty success, and keeps what it received. Never bound to any other address.

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace kesh::fake {

class ServiceFake {
public:
    static constexpr const char* TrackPath = "/plat/track/data/submitTrackData";

    struct Received {
        std::string path;
        std::string body;
        std::string contentType;
        bool hasToken = false;
        std::string token;
        bool hasClientTag = false;
        std::string clientTag;
    };

    ServiceFake() {
        server.Post(TrackPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            if (!body.is_object()) {
                res.status = 400;
                res.set_content("the body is no JSON object", "text/plain");
                return;
            }
            nlohmann::json reply = {{"code", "200"}, {"message", "ok"}, {"data", {{"clientTag", Tag()}}}};
            res.set_content(reply.dump(), "application/json");
        });
        server.set_keep_alive_max_count(1);  // no idle connection holds up stop()
    }
    ~ServiceFake() { Stop(); }

    // Starts listening on 127.0.0.1 (`port` 0: any free port); false when the port is taken.
    bool Start(int port = 0) {
        // Any other method: an empty success. Added last: routes match in the order they were added.
        server.Post(R"(/.+)", [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            res.set_content(R"({"code":"200","message":"ok","data":null})", "application/json");
        });
        if (port == 0)
            this->port = server.bind_to_any_port("127.0.0.1");
        else
            this->port = server.bind_to_port("127.0.0.1", port) ? port : -1;
        if (this->port <= 0) return false;
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return true;
    }
    void Stop() {
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }
    int Port() const { return port; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // The tag the tracking replies carry.
    void SetTag(std::string value) {
        std::lock_guard lock(m);
        tag = std::move(value);
    }
    // Each request is also written to `path` as one JSON line.
    void RecordTo(std::string path) {
        std::lock_guard lock(m);
        recordPath = std::move(path);
    }
    std::vector<Received> Requests() const {
        std::lock_guard lock(m);
        return received;
    }

    // For routes of a test's own.
    httplib::Server server;

private:
    std::string Tag() const {
        std::lock_guard lock(m);
        return tag;
    }

public:
    // Keeps `req` as received; for a test's own routes.
    void Keep(const httplib::Request& req) {
        Received r{req.path,
                   req.body,
                   req.get_header_value("Content-Type"),
                   req.has_header("token"),
                   req.get_header_value("token"),
                   req.has_header("Client-Tag"),
                   req.get_header_value("Client-Tag")};
        std::lock_guard lock(m);
        if (!recordPath.empty()) {
            nlohmann::json line = {{"path", r.path}, {"clientTag", r.clientTag}, {"hasToken", r.hasToken}};
            auto body = nlohmann::json::parse(r.body, nullptr, false);
            line["body"] = body.is_discarded() ? nlohmann::json(r.body) : body;
            std::ofstream(recordPath, std::ios::app) << line.dump() << "\n";
        }
        received.push_back(std::move(r));
    }

private:
    mutable std::mutex m;
    std::string tag = "T1";
    std::string recordPath;
    std::vector<Received> received;
    std::thread thread;
    int port = -1;
};

}  // namespace kesh::fake
