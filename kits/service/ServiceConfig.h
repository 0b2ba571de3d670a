#pragma once
// The service kit's two settings assets: ServiceConfig (where and how requests go, loaded by the
// name "ServiceConfig") and ServiceFormatConfig (the input-format patterns the account forms
// check, loaded by the name "ServiceFormatConfig").

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace kesh {

class ServiceConfig : public ScriptableObject {
    KESH_OBJECT(ServiceConfig, ScriptableObject)
public:
    bool testModeInEditor = true;
    std::string testUrl;
    // Switches the kit's request log lines on (LogUtils).
    bool showLog = false;
    // The service address: scheme, host, optional port and path prefix.
    std::string url;
    std::string projectName = "pellan";
    std::string noticePostName = "getOrlimNotice";
    std::string codePostName = "sendSms";
    std::string emilPostName = "getEmail";
    std::string emilAlreadyPostName = "postEmailAlready";
    std::string responseCode_Success = "200";
    std::string privateKey;
    std::string publicKey;
    // Methods whose requests never carry the "token" header.
    std::vector<std::string> ignoreTokenMethods;
    // The largest reply body a request accepts; a larger one fails the request unread.
    long long maxReplyBytes = 4LL << 20;

    // The asset, or none while the content has none (looked for again on the next call).
    static ServiceConfig* Instance();
    const std::string& Url() const { return url; }
};

class ServiceFormatConfig : public ScriptableObject {
    KESH_OBJECT(ServiceFormatConfig, ScriptableObject)
public:
    std::string phoneRegex = R"(^1(3[0-9]|4[01456879]|5[0-35-9]|6[2567]|7[0-8]|8[0-9]|9[0-35-9])\d{8}$)";
    std::string captchaRegex = R"(\d{6})";
    std::string mailRegex = R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)";
    std::string idCardRegex = R"((^\d{15}$)|(^\d{18}$)|(^\d{17}(\d|X|x)$))";
    std::string postalRegex = R"(^[0-9]\d{5}$)";
    std::string accountRegex = R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)";
    std::string passwordRegex = R"(^[a-zA-Z0-9_]{8,15}$)";

    static ServiceFormatConfig* Instance();

    // True when `pattern` matches somewhere in `str`: a search; patterns anchor themselves.
    static bool IsMatch(std::string_view str, std::string_view pattern);

    bool CheckMatchForPhone(std::string_view phone) const { return IsMatch(phone, phoneRegex); }
    bool CheckMatchForCaptcha(std::string_view captcha) const { return IsMatch(captcha, captchaRegex); }
    bool CheckMatchForMail(std::string_view mail) const { return IsMatch(mail, mailRegex); }
    bool CheckMatchForIdCard(std::string_view idCard) const { return IsMatch(idCard, idCardRegex); }
    bool CheckMatchForPostal(std::string_view postal) const { return IsMatch(postal, postalRegex); }
    bool CheckMatchForAccount(std::string_view account) const { return IsMatch(account, accountRegex); }
    bool CheckMatchForPassWord(std::string_view password) const { return IsMatch(password, passwordRegex); }
};

}  // namespace kesh
