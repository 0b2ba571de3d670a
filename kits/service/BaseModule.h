#pragma once
// BaseModule: the base of the service modules that Visitor holds. Each module request goes
// through PostData: by default a JSON body posted to the service address, the project name and
// the method.

#include <memory>
#include <optional>
#include <string>

#include "framework/data/JsonUtil.h"
#include "kits/service/RequestManager.h"

namespace kesh {

class BaseModule {
public:
    virtual ~BaseModule() = default;
    // Runs once, right after the module is made (see Create).
    virtual void OnInit() {}

    // A module made and initialised; C++ cannot run a derived OnInit from the base constructor.
    template <class M>
    static std::unique_ptr<M> Create() {
        auto module = std::make_unique<M>();
        module->OnInit();
        return module;
    }

    // The form as JSON text; none (with the writer's error logged) when it cannot be written.
    static std::optional<std::string> ToJson(const BasePostForm& form) {
        try {
            return Keshgame::JsonUtil::ToJson(form);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    template <class T>
    static T FromJson(const std::string& json) {
        return JsonUtils::ParserResponse<T>(json);
    }

    // Service address / project name / method.
    template <class T>
    static void PostData(const std::string& method, const BasePostForm& form, ReplyAction<T> successHandle, FailAction failHandle) {
        auto json = ToJson(form);
        if (!json) return RequestManager::FailLater("the request body cannot be written", std::move(failHandle));
        RequestManager::JsonPostWithCfgUrl<T>(method, *json, std::move(successHandle), std::move(failHandle));
    }
    // `url` / method, without the project segment.
    template <class T>
    static void PostData(const std::string& url, const std::string& method, const BasePostForm& form, ReplyAction<T> successHandle,
                         FailAction failHandle) {
        auto json = ToJson(form);
        if (!json) return RequestManager::FailLater("the request body cannot be written", std::move(failHandle));
        RequestManager::JsonPost<T>(url, method, *json, std::move(successHandle), std::move(failHandle));
    }
    template <class T>
    static void PostData(const std::string& method, std::shared_ptr<BaseRequest> request, ReplyAction<T> successHandle,
                         FailAction failHandle) {
        RequestManager::PostWithCfgUrl<T>(method, std::move(request), std::move(successHandle), std::move(failHandle));
    }
    template <class T>
    static void PostData(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                         ReplyAction<T> successHandle, FailAction failHandle) {
        RequestManager::Post<T>(url, method, std::move(request), std::move(successHandle), std::move(failHandle));
    }
};

}  // namespace kesh
