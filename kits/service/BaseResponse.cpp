#include "kits/service/BaseResponse.h"

#include "engine/core/Debug.h"
#include "kits/service/LogUtils.h"

namespace kesh {

namespace {
// A text member; a number is taken as its decimal text (a code of 200 counts as "200").
std::string TextMember(const nlohmann::json& reply, const char* name) {
    auto it = reply.find(name);
    if (it == reply.end() || it->is_null()) return "";
    if (it->is_number_integer() || it->is_number_unsigned()) return it->dump();
    return it->get<std::string>();
}
}  // namespace

void BaseResponse::Read(const nlohmann::json& reply) {
    if (!reply.is_object()) throw nlohmann::json::type_error::create(302, "the reply is no JSON object", &reply);
    code = TextMember(reply, "code");
    message = TextMember(reply, "message");
    auto data = reply.find("data");
    ReadData(data == reply.end() ? nlohmann::json() : *data);
}

bool JsonUtils::TryRead(const std::string& text, BaseResponse& response) {
    try {
        response.Read(nlohmann::json::parse(text));
        return true;
    } catch (const std::exception& e) {
        // The reason may quote the reply, so secrets are masked here too.
        Debug::LogError(LogUtils::MaskSecrets(std::string("解析错误:") + e.what()));
        return false;
    }
}

}  // namespace kesh
