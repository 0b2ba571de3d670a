/*
 * Loads the two settings assets on demand and lists their fields for the type registry. Each
 * Instance keeps its asset in a static Ptr, so callers share one object and do not own the pointer
 * they get.
 */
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

// The Regex is built from the pattern given in this call, so an edited format field applies to the
// next check.
bool ServiceFormatConfig::IsMatch(std::string_view str, std::string_view pattern) { return Regex(pattern).IsMatch(str); }

}  // namespace kesh

KESH_TYPE(kesh::ServiceConfig) {
    using C = kesh::ServiceConfig;
    KESH_FIELDS(C, testModeInEditor, testUrl, showLog, url, projectName, noticePostName, codePostName, emilPostName, emilAlreadyPostName,
                responseCode_Success, privateKey, publicKey, ignoreTokenMethods, maxReplyBytes);
}

KESH_TYPE(kesh::ServiceFormatConfig) {
    using C = kesh::ServiceFormatConfig;
    KESH_FIELDS(C, phoneRegex, captchaRegex, mailRegex, idCardRegex, postalRegex, accountRegex, passwordRegex);
}
