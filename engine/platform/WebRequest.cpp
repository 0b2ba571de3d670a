/*
 * Builds an HTTP request, sends it once through HttpClient and turns the reply into a result and a
 * completed operation. The callback holds `this` without keeping the object alive, so the caller
 * must hold the returned pointer until the request is done.
 */
#include "engine/core/EngineAccess.h"
#include "engine/platform/WebRequest.h"

namespace kesh {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    auto w = std::make_shared<WebRequest>();
    w->request.url = url;
    return w;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::vector<HttpFormField>& form) {
    auto w = std::make_shared<WebRequest>();
    w->request.method = "POST";
    w->request.url = url;
    w->request.form = form;
    return w;
}

std::shared_ptr<WebRequest> WebRequest::PostJson(const std::string& url, const std::string& json) {
    auto w = std::make_shared<WebRequest>();
    w->request.method = "POST";
    w->request.url = url;
    w->request.body = json;
    w->request.contentType = "application/json";
    return w;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    request.headers.emplace_back(name, value);
}

AsyncOperation& WebRequest::SendWebRequest() {
    if (sent) return op;
    sent = true;
    if (timeout > 0) request.timeoutSeconds = static_cast<float>(timeout);
    request.maxReplyBytes = maxReplyBytes;
    request.progress = received;
    // The callback holds only a flag, so a request dropped by its owner is never touched again.
    std::weak_ptr<bool> owner = alive;
    HttpClient::Send(request, [this, owner](const HttpResponse& r) {
        if (owner.expired()) return;
        response = r;
        // The error text decides before the status does: a 404 with an empty r.error counts as
        // Success.
        if (r.status == 0 && !r.error.empty()) state = Result::ConnectionError;
        else if (!r.error.empty()) state = Result::ProtocolError;
        else state = Result::Success;
        // Completion comes last, so whoever sees isDone turn true finds response and state filled.
        EngineAccess::SetProgress(&op, 1.0f);
        EngineAccess::Complete(&op);
    });
    return op;
}

// Expires the callback's flag: a reply that comes later changes nothing, and state and op stay as
// they are.
void WebRequest::Abort() { alive.reset(); }

}  // namespace kesh
