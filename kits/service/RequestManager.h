#pragma once
// RequestManager: every call of the service kit to the back end. It builds the URL from the
// service address, the project name and the method, adds the stored login token, runs the
// exchange in the background and calls exactly one of the caller's two actions on the main
// thread: success with the typed reply, or fail with a FailResponse. Nothing is thrown to callers.

#include <functional>
#include <memory>
#include <string>

#include "kits/service/BaseRequest.h"
#include "kits/service/BaseResponse.h"

namespace kesh {

// A caller's action that refers to an engine object is a Delegate owned by that object (or checks
// its Ptr), so a reply that arrives after the object is gone calls nothing.
template <class T>
using ReplyAction = std::function<void(const T&)>;
using FailAction = std::function<void(const FailResponse&)>;

class RequestManager {
public:
    // The key of the login token in the secret store, written by the user module.
    static constexpr const char* TokenKey = "PellanGame_Token";

    // ServiceConfig's url, or "" while the settings asset is missing.
    static std::string ServerUrl();
    // ServiceConfig's success code, or "200" while the settings asset is missing.
    static std::string SuccessCode();
    // `url` + "/" (unless it ends with one) + `method`.
    static std::string CombineUrl(const std::string& url, const std::string& method);
    // `url` + "/" (unless it ends with one) + the project name + "/".
    static std::string CombineUrlAndProjectName(const std::string& url);

    // Sends to CombineUrl(url, method), with the stored token unless the method is listed in
    // ServiceConfig::ignoreTokenMethods.
    static void SendRequest(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                            BaseRequest::Complete complete);
    static void SendRequestWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request, BaseRequest::Complete complete);
    // Starts the exchange and returns at once; `complete` runs on the main thread.
    static void PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, BaseRequest::Complete complete);

    template <class T>
    static void Post(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request, ReplyAction<T> successHandle,
                     FailAction failHandle) {
        auto reading = request ? request->ReplyReading() : BaseRequest::Reading::Envelope;
        SendRequest(url, method, std::move(request),
                    [reading, successHandle = std::move(successHandle), failHandle = std::move(failHandle)](
                        const RequestOverData& complete) { ResponseDispose<T>(reading, complete, successHandle, failHandle); });
    }
    template <class T>
    static void PostWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request, ReplyAction<T> successHandle,
                               FailAction failHandle) {
        Post<T>(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(successHandle), std::move(failHandle));
    }
    template <class T>
    static void JsonPost(const std::string& url, const std::string& method, const std::string& jsonData, ReplyAction<T> successHandle,
                         FailAction failHandle) {
        Post<T>(url, method, std::make_shared<JsonRequest>(jsonData), std::move(successHandle), std::move(failHandle));
    }
    template <class T>
    static void JsonPostWithCfgUrl(const std::string& method, const std::string& jsonData, ReplyAction<T> successHandle,
                                   FailAction failHandle) {
        JsonPost<T>(CombineUrlAndProjectName(ServerUrl()), method, jsonData, std::move(successHandle), std::move(failHandle));
    }

    template <class T>
    static void ResponseDispose(BaseRequest::Reading reading, const RequestOverData& complete, const ReplyAction<T>& successHandle,
                                const FailAction& failHandle) {
        std::string error = complete.ErrorMessage();
        if (!error.empty()) {
            FailResponse fail;
            fail.message = error;
            if (failHandle) failHandle(fail);
            return;
        }
        if (reading == BaseRequest::Reading::Body)
            ParserCommonResponse<T>(complete, successHandle);
        else
            ParserJsonResponse<T>(complete.responseText, successHandle, failHandle);
    }

    template <class T>
    static void ParserJsonResponse(const std::string& responseText, const ReplyAction<T>& successHandle, const FailAction& failHandle) {
        T response = JsonUtils::ParserResponse<T>(responseText);
        if (response.code == SuccessCode()) {
            if (successHandle) successHandle(response);
            return;
        }
        FailResponse fail = JsonUtils::ParserResponse<FailResponse>(response.responseText);
        if (failHandle) failHandle(fail);
    }

    // A download that completed with a 2xx status: always a success.
    template <class T>
    static void ParserCommonResponse(const RequestOverData& complete, const ReplyAction<T>& successHandle) {
        T response;
        response.code = SuccessCode();
        response.responseText = complete.responseText;
        if (complete.responseBytes) response.responseBytes = *complete.responseBytes;
        if (successHandle) successHandle(response);
    }

    // A request that cannot start (its body could not be written): the fail action with `message`,
    // at the next frame like any other completion.
    static void FailLater(std::string message, FailAction failHandle);
};

}  // namespace kesh
