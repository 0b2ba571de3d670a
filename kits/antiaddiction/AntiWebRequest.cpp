/*
 * Builds a request, sends it once and leaves the outcome for the owner to poll in done and
 * response.
 */
#include "kits/antiaddiction/AntiWebRequest.h"

namespace kesh {

std::shared_ptr<AntiWebRequest> AntiWebRequest::Post(std::string url, std::string body, std::string contentType, float timeoutSeconds) {
    auto r = std::make_shared<AntiWebRequest>();
    r->request.method = "POST";
    r->request.url = std::move(url);
    r->request.body = std::move(body);
    r->request.contentType = std::move(contentType);
    // Zero and negative timeouts are both passed on as -1.
    r->request.timeoutSeconds = timeoutSeconds > 0 ? timeoutSeconds : -1;
    return r;
}

std::shared_ptr<AntiWebRequest> AntiWebRequest::Get(std::string url, float timeoutSeconds) {
    auto r = std::make_shared<AntiWebRequest>();
    r->request.method = "GET";
    r->request.url = std::move(url);
    r->request.timeoutSeconds = timeoutSeconds > 0 ? timeoutSeconds : -1;
    return r;
}

void AntiWebRequest::Send() {
    if (sent) return;
    sent = true;
    // The callback holds no ownership: if the owner drops the request early, the reply is
    // discarded. This needs an object held by shared_ptr, as Post and Get create.
    std::weak_ptr<AntiWebRequest> self = weak_from_this();
    HttpClient::Send(request, [self](const HttpResponse& r) {
        auto alive = self.lock();
        if (!alive) return;
        alive->response = r;
        alive->done = true;
    });
}

}  // namespace kesh
