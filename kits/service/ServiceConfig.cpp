#include "kits/service/ServiceConfig.h"

#include "engine/platform/Regex.h"

namespace kesh {

ServiceConfig* ServiceConfig::Instance() {
    static Ptr<ServiceConfig> instance;
    if (!instance) instance = Resources::Load<ServiceConfig>("ServiceConfig");
    return instance.get();
}

ServiceFormatConfig* ServiceFormatConfig::Instance() {
    static Ptr<ServiceFormatConfig> instance;
    if (!instance) instance = Resources::Load<ServiceFormatConfig>("ServiceFormatConfig");
    return instance.get();
}

bool ServiceFormatConfig::IsMatch(std::string_view str, std::string_view pattern) { return Regex(pattern).IsMatch(str); }

}  // namespace kesh

KESH_TYPE(kesh::ServiceConfig) {
    using C = kesh::ServiceConfig;
    t.Field("testModeInEditor", &C::testModeInEditor).Field("testUrl", &C::testUrl).Field("showLog", &C::showLog);
    t.Field("url", &C::url).Field("projectName", &C::projectName).Field("noticePostName", &C::noticePostName);
    t.Field("codePostName", &C::codePostName).Field("emilPostName", &C::emilPostName);
    t.Field("emilAlreadyPostName", &C::emilAlreadyPostName).Field("responseCode_Success", &C::responseCode_Success);
    t.Field("privateKey", &C::privateKey).Field("publicKey", &C::publicKey).Field("ignoreTokenMethods", &C::ignoreTokenMethods);
}

KESH_TYPE(kesh::ServiceFormatConfig) {
    using C = kesh::ServiceFormatConfig;
    t.Field("phoneRegex", &C::phoneRegex).Field("captchaRegex", &C::captchaRegex).Field("mailRegex", &C::mailRegex);
    t.Field("idCardRegex", &C::idCardRegex).Field("postalRegex", &C::postalRegex);
    t.Field("accountRegex", &C::accountRegex).Field("passwordRegex", &C::passwordRegex);
}
