/*
 * Posts the account requests and keeps their outcome: the user's data in the module, the login
 * token in the secret store. A password login checks the token, stores it, sets the current user
 * and then calls the caller; a token login only sets the user, and logs out on failure. The
 * getters read the current user and give "" without one. Reply handlers that use the module first
 * check a weak pointer to `life`, which expires when the module is destroyed.
 */
#include "kits/service/UserModule.h"

#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SecretStore.h"
#include "kits/service/LogUtils.h"

namespace kesh {

namespace {
using Keshgame::JsonFields;

// A text of nothing but blanks must return early, as there is no first position to cut from.
std::string Trim(std::string s) {
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

// The register forms add their own members to the login form's.
void AccountPasswordRegisterForm::Write(nlohmann::json& out) const {
    // The base call writes only operateType, account and password, since its field list is that of
    // the base type; this form's own members need the second call.
    AccountPasswordForm::Write(out);
    JsonFields::Write(out, *this);
}

// The phone number travels as "account", with operateType 1 set by the constructor.
void PhoneCaptchaRegisterForm::Write(nlohmann::json& out) const {
    AccountPasswordForm::Write(out);
    JsonFields::Write(out, *this);
}

UserInfoData UserInfoData::From(const nlohmann::json& data) {
    UserInfoData info;
    JsonFields::Read(data, info);
    return info;
}

// The token sits beside the "data" object that holds the user, so the two are read separately. An
// absent token becomes "".
void LoginSuccessResponse::ReadData(const nlohmann::json& d) {
    // The token reads as text whatever its kind, as the user's members do.
    OptText token;
    JsonFields::ReadMember(d, "token", token);
    data.token = token.value_or("");
    JsonFields::ReadMember(d, "data", data.data);
}

void TokenLoginResponse::ReadData(const nlohmann::json& d) { JsonFields::Read(d, data); }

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
    FailAction refuse = fail;
    // Both handlers need the caller's fail action, so the success handler takes a copy and the
    // original moves into the failure slot.
    PostData<LoginSuccessResponse>(
        "playerLogin", form,
        [this, life = std::weak_ptr<int>(life), success = std::move(success), fail = std::move(refuse)](const LoginSuccessResponse& reply) {
            // Tested before any use of `this`, which dangles once the module is gone; the caller's
            // actions are then not called either.
            if (life.expired()) return;
            if (!IsUsableToken(reply.data.token)) {
                // A token that cannot go into a header would inject lines into every later request.
                FailResponse refused;
                refused.code = reply.code;
                refused.message = "the login reply's token holds a line break or is too long";
                Debug::LogError(refused.message);
                if (fail) fail(refused);
                return;
            }
            // Token and user are both in place before the caller's action runs, so that action can
            // read them or post further requests.
            StoreToken(reply.data.token);
            currentUserInfo = reply.data.data;
            if (success) success(reply);
            LogUtils::Log("登录成功：" + UserId());
        },
        std::move(fail));
}

// The token is sent in the form and not stored here. A failed reply, whatever its code, logs out,
// which clears the user and the stored token before the caller's fail action runs.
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

// The plain copy is deleted only after the secret store has accepted the token. If that write
// fails, the copy stays, is returned, and the move is tried again on the next read.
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
    std::string token = SecretStore::Get(TokenKey).value_or("");
    // The check is repeated on reading, so a stored value that fails it counts as no token.
    return IsUsableToken(token) ? token : "";
}

bool UserModule::IsUsableToken(const std::string& value) {
    // The limit is inclusive: 4096 bytes pass, 4097 do not.
    return value.size() <= MaxTokenLength && HttpClient::IsHeaderValueSafe(value);
}

bool UserModule::StoreToken(const std::string& value) {
    if (!IsUsableToken(value)) {
        Debug::LogError("the login token holds a line break or is too long; not kept");
        return false;
    }
    // A plain copy left behind would be moved over the new token by the next StoredToken call,
    // undoing this write or a logout.
    PreferenceStore::DeleteKey(TokenKey);
    // An empty value means removal, which is how Logout clears the token.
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

// A simple splitter, not a JSON parser: it strips the outer braces, cuts at each comma and splits
// each piece at its first colon. {"Anti_BirthDay":"2000-01-02","age":"20"} gives Anti_BirthDay =
// 2000-01-02 and age = 20. Nested objects and escapes are not understood.
std::map<std::string, std::string> UserModule::JsonToDictionary(const std::string& json) {
    std::string body = Trim(json);
    size_t start = body.find_first_not_of('{');
    if (start == std::string::npos) return {};
    size_t end = body.find_last_not_of('}');
    // For "{}" start is 1 and end is 0, so the length is 0 and the body becomes empty.
    body = body.substr(start, end - start + 1);
    auto clean = [](std::string s) {
        std::erase(s, '"');
        return Trim(std::move(s));
    };
    std::map<std::string, std::string> out;
    size_t pos = 0;
    // Position equal to the size is allowed: after a trailing comma, as in "a:1,", the last piece
    // is empty, holds no colon and ends the loop.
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
