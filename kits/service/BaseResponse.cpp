#include "kits/service/BaseResponse.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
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
    static const nlohmann::json none;
    auto data = reply.find("data");
    if (data == reply.end())
        ReadData(none);
    else
        ReadData(*data);
}

bool JsonUtils::TryRead(const std::string& text, BaseResponse& response) {
    // Nesting past JsonIO::MaxDepth is refused here, before any value is built.
    JsonReadResult parsed = JsonIO::ParseNamed(text, "reply");
    if (!parsed) {
        Debug::LogError(LogUtils::Bounded(std::string("解析错误:") + parsed.error));
        return false;
    }
    try {
        response.Read(*parsed.json);
        return true;
    } catch (const std::exception& e) {
        // The reason may quote the reply, so secrets are masked here too.
        Debug::LogError(LogUtils::Bounded(std::string("解析错误:") + e.what()));
        return false;
    }
}

}  // namespace kesh
