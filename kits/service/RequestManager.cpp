/*
 * Turns a method name and a request into one exchange: the URL is put together from the settings,
 * the stored token is added, and the request sends itself. The settings are looked up at each
 * call, so fallback values apply only while the asset is missing. Failures found before sending
 * are deferred through Engine::Defer, so a caller's action does not run inside the call that
 * caused it.
 */
#include "kits/service/RequestManager.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/UserModule.h"

namespace kesh {

std::string RequestManager::ServerUrl() {
    auto* config = ServiceConfig::Instance();
    return config ? config->url : "";
}

std::string RequestManager::SuccessCode() {
    auto* config = ServiceConfig::Instance();
    return config ? config->responseCode_Success : "200";
}

std::string RequestManager::CombineUrl(const std::string& url, const std::string& method) {
    // The empty check must come first, since back() on an empty string is undefined. An empty url
    // still gets the slash: "" and "sendSms" give "/sendSms".
    bool slash = !url.empty() && url.back() == '/';
    return url + (slash ? "" : "/") + method;
}

std::string RequestManager::CombineUrlAndProjectName(const std::string& url) {
    auto* config = ServiceConfig::Instance();
    // The closing slash is recognised by the next CombineUrl: "base" becomes "base/pellan/", then
    // "base/pellan/sendSms".
    return CombineUrl(url, config ? config->projectName : "pellan") + "/";
}

void RequestManager::SendRequest(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                                 BaseRequest::Complete complete) {
    if (!request) {
        if (complete) {
            RequestOverData none;
            none.error = "no request";
            Engine::Defer([complete, none] { complete(none); });
        }
        return;
    }
    auto* config = ServiceConfig::Instance();
    bool ignored = config && std::find(config->ignoreTokenMethods.begin(), config->ignoreTokenMethods.end(), method) !=
                                 config->ignoreTokenMethods.end();
    // Read at each send, so a later login is picked up. It replaces a Token the caller had set; an
    // ignored method leaves that member alone.
    if (!ignored) request->Token = UserModule::StoredToken();
    PostTo(CombineUrl(url, method), std::move(request), std::move(complete));
}

void RequestManager::SendRequestWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                                           BaseRequest::Complete complete) {
    SendRequest(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(complete));
}

void RequestManager::PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, BaseRequest::Complete complete) {
    // The request must not be null here; SendRequest has already checked it, a direct caller has
    // to.
    request->Send(url, std::move(complete));
}

void RequestManager::FailLater(std::string message, FailAction failHandle) {
    if (!failHandle) return;
    Engine::Defer([message = std::move(message), failHandle = std::move(failHandle)] {
        FailResponse fail;
        fail.message = message;
        failHandle(fail);
    });
}

}  // namespace kesh
