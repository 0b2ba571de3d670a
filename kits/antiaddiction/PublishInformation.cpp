/*
 * A caller builds a JSON body from key and value pairs, then runs a coroutine that posts it and
 * polls once a frame. The reply text is judged apart from the transport, and the verdict picks
 * which callback, if either, is called. Request, plate and callbacks live in the coroutine's own
 * frame.
 */
#include "kits/antiaddiction/PublishInformation.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "kits/antiaddiction/AntiWebRequest.h"
#include "kits/base/KitLogMask.h"

namespace kesh {

std::string PublishInformation::SendJson(const std::vector<std::string>& pairs) {
    if (pairs.empty()) return "";
    if (pairs.size() % 2 != 0) Debug::LogError("PublishInformation.SendJson: the key \"" + pairs.back() + "\" has no value");
    OrderedJson body = OrderedJson::object();
    // Stopping at i + 1 leaves out a last key without a value: of {a, 1, b} the pass at 0 stores
    // a, then 2 + 1 < 3 fails. A repeated key keeps its last value.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) body[pairs[i]] = pairs[i + 1];
    return body.dump();
}

// Text and callbacks are taken by value because the coroutine outlives the call; references to a
// caller's temporaries would dangle after the first wait.
Routine PublishInformation::GetRequestData(std::string json, std::function<void(const std::string&)> success, std::function<void()> fail) {
    Debug::Log("请求参数：" + KitLogMask::Bounded(json));
    auto request = AntiWebRequest::Post(querySingleProjectDataPath(), json, "application/json;charset=utf-8", 0);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    if (!request->succeeded()) {
        Debug::LogError(request->error());
        if (fail) fail();
        co_return;
    }
    Debug::Log("json +" + KitLogMask::Bounded(request->text()));
    std::string plate;
    switch (ParsingPackets(request->text(), plate)) {
        case Verdict::Plate:
            if (success) success(plate);
            break;
        case Verdict::Fail:
            if (fail) fail();
            break;
        case Verdict::Silent:
            break;
    }
}

PublishInformation::Verdict PublishInformation::ParsingPackets(const std::string& text, std::string& plate) {
    auto reply = JsonIO::Parse(text, true);
    if (!reply || !reply->is_object()) return Verdict::Silent;
    int code = JsonIO::Get<int>(*reply, "code", 0);
    if (code == ParameterErrorCode) {
        Debug::Log("访问错误 741，检查参数是否正确，联系后端下后端程序");
        return Verdict::Fail;
    }
    if (code != SuccessCode) return Verdict::Silent;
    std::string copyright;
    if (auto data = reply->find("data"); data != reply->end()) copyright = JsonIO::Get<std::string>(*data, "copyrightMsg", "");
    Debug::Log("message" + JsonIO::Get<std::string>(*reply, "message", ""));
    Debug::Log("data:" + KitLogMask::Bounded(copyright));
    auto inner = JsonIO::Parse(copyright, true);
    plate = inner ? JsonIO::Get<std::string>(*inner, "plateNumber", "") : "";
    if (plate.empty()) return Verdict::Silent;
    Debug::Log("data:" + KitLogMask::Bounded(plate));
    return Verdict::Plate;
}

}  // namespace kesh
