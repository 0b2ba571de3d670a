#pragma once
// AntiWebRequest: the kit's own polled request for its routines. It is sent through the engine's
// HTTP client, whose completion arrives on the main thread; a routine waits on isDone. Once the
// last holder lets go, a late completion touches nothing.

#include <memory>
#include <string>

#include "engine/platform/HttpClient.h"

namespace kesh {

class AntiWebRequest : public std::enable_shared_from_this<AntiWebRequest> {
public:
    // A POST of `body` (none when empty) with `contentType`; `timeoutSeconds` above 0 bounds it,
    // else the client's default applies.
    static std::shared_ptr<AntiWebRequest> Post(std::string url, std::string body, std::string contentType, float timeoutSeconds);
    // A GET; `timeoutSeconds` as for Post.
    static std::shared_ptr<AntiWebRequest> Get(std::string url, float timeoutSeconds);

    // Starts it once.
    void Send();
    bool isDone() const { return done; }
    // Done with a 2xx reply.
    bool succeeded() const { return done && response.succeeded(); }
    // The transport or HTTP error text; empty on success.
    const std::string& error() const { return response.error; }
    const std::string& text() const { return response.body; }
    long responseCode() const { return response.status; }

private:
    HttpRequest request;
    HttpResponse response;
    bool sent = false;
    bool done = false;
};

}  // namespace kesh
