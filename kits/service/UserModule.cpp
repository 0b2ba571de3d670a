#include "kits/service/UserModule.h"

#include "engine/core/Debug.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SecretStore.h"
#include "kits/service/LogUtils.h"

namespace kesh {

namespace {
nlohmann::json Opt(const OptText& text) { return text ? nlohmann::json(*text) : nlohmann::json(); }

OptText OptMember(const nlohmann::json& j, const char* name) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();  // a number or an object as its JSON text
}

std::string Trim(std::string s) {
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void AccountPasswordForm::Write(nlohmann::json& out) const {
    out["operateType"] = operateType;
    out["account"] = account;
    out["password"] = password;
}

void AccountPasswordRegisterForm::Write(nlohmann::json& out) const {
    AccountPasswordForm::Write(out);
    out["nickName"] = nickName;
    out["phone"] = Opt(phone);
    out["captcha"] = Opt(captcha);
}

void PhoneCaptchaRegisterForm::Write(nlohmann::json& out) const {
    AccountPasswordForm::Write(out);
    out["captcha"] = captcha;
}

void ModifyUserPostForm::Write(nlohmann::json& out) const {
    out["captcha"] = captcha;
    out["password"] = password;
    out["phone"] = phone;
}

UserInfoData UserInfoData::From(const nlohmann::json& data) {
    return {OptMember(data, "nickName"), OptMember(data, "userId"), OptMember(data, "platformId"), OptMember(data, "identity")};
}

void LoginSuccessResponse::ReadData(const nlohmann::json& d) {
    if (!d.is_object()) return;
    data.token = OptMember(d, "token").value_or("");
    if (auto it = d.find("data"); it != d.end()) data.data = UserInfoData::From(*it);
}

void TokenLoginResponse::ReadData(const nlohmann::json& d) {
    if (!d.is_object()) return;
    if (auto it = d.find("data"); it != d.end()) data.data = UserInfoData::From(*it);
}

void UserModule::Register(const AccountPasswordRegisterForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    PostData<SuccessResponse>("register", form, std::move(success), std::move(fail));
}

void UserModule::Register(const PhoneCaptchaRegisterForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    PostData<SuccessResponse>("userRegister", form, std::move(success), std::move(fail));
}

void UserModule::SendSms(const PhoneForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    PostData<SuccessResponse>("sendSms", form, std::move(success), std::move(fail));
}

void UserModule::Login(const std::string& account, const std::string& pass, ReplyAction<LoginSuccessResponse> success, FailAction fail) {
    Login(AccountPasswordForm(account, pass, 0), std::move(success), std::move(fail));
}

void UserModule::Login(const AccountPasswordForm& form, ReplyAction<LoginSuccessResponse> success, FailAction fail) {
    // The module lives for the run (Visitor); the reply reaches it through the facade.
    PostData<LoginSuccessResponse>(
        "playerLogin", form,
        [this, life = std::weak_ptr<int>(life), success = std::move(success)](const LoginSuccessResponse& reply) {
            if (life.expired()) return;
            StoreToken(reply.data.token);
            currentUserInfo = reply.data.data;
            if (success) success(reply);
            LogUtils::Log("登录成功：" + UserId());
        },
        std::move(fail));
}

void UserModule::LoginWithToken(const std::string& token, ReplyAction<TokenLoginResponse> success, FailAction fail) {
    PostData<TokenLoginResponse>(
        "getUserInfoByToken", TokenForm(token),
        [this, life = std::weak_ptr<int>(life), success = std::move(success)](const TokenLoginResponse& reply) {
            if (life.expired()) return;
            currentUserInfo = reply.data.data;
            if (success) success(reply);
        },
        [this, life = std::weak_ptr<int>(life), fail = std::move(fail)](const FailResponse& reply) {
            if (life.expired()) return;
            Logout();
            if (fail) fail(reply);
        });
}

void UserModule::ModifyUserInfo(const ModifyUserInfoPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    PostData<SuccessResponse>("modifyUserInfo", form, std::move(success), std::move(fail));
}

void UserModule::ModifyUser(const ModifyUserPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    PostData<SuccessResponse>("ModifyUser", form, std::move(success), std::move(fail));
}

std::string UserModule::StoredToken() {
    if (PreferenceStore::HasKey(TokenKey)) {
        // Left in the plain store by an older build: moved into the secret store.
        if (SecretStore::Set(TokenKey, PreferenceStore::GetString(TokenKey))) {
            PreferenceStore::DeleteKey(TokenKey);
            PreferenceStore::Save();
        } else {
            return PreferenceStore::GetString(TokenKey);
        }
    }
    return SecretStore::Get(TokenKey).value_or("");
}

bool UserModule::StoreToken(const std::string& value) {
    PreferenceStore::DeleteKey(TokenKey);
    bool ok = value.empty() ? SecretStore::Remove(TokenKey) : SecretStore::Set(TokenKey, value);
    if (!ok) Debug::LogError("the login token could not be kept");
    return ok;
}

void UserModule::Logout() {
    currentUserInfo.reset();
    StoreToken("");
}

std::string UserModule::UserId() const { return currentUserInfo ? currentUserInfo->userId.value_or("") : ""; }
std::string UserModule::NickName() const { return currentUserInfo ? currentUserInfo->nickName.value_or("") : ""; }
std::string UserModule::PlatformId() const { return currentUserInfo ? currentUserInfo->platformId.value_or("") : ""; }

std::string UserModule::BirthDay() const {
    if (!currentUserInfo || !currentUserInfo->identity) return "";
    auto values = JsonToDictionary(*currentUserInfo->identity);
    auto it = values.find("Anti_BirthDay");
    return it == values.end() ? "" : it->second;
}

std::map<std::string, std::string> UserModule::JsonToDictionary(const std::string& json) {
    std::string body = Trim(json);
    size_t start = body.find_first_not_of('{');
    if (start == std::string::npos) return {};
    size_t end = body.find_last_not_of('}');
    body = body.substr(start, end - start + 1);
    auto clean = [](std::string s) {
        std::erase(s, '"');
        return Trim(std::move(s));
    };
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t comma = body.find(',', pos);
        std::string piece = body.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        size_t colon = piece.find(':');
        // A piece without ":" holds no pair; a repeated key keeps its first value.
        if (colon != std::string::npos) out.emplace(clean(piece.substr(0, colon)), clean(piece.substr(colon + 1)));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return out;
}

}  // namespace kesh
