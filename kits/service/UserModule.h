#pragma once
// UserModule: the account service (Visitor::user()): registration by account or by phone, the SMS
// code, password and token logins, nickname, phone and password changes and the logged-in user.
// The login token lives in the platform's secret store under "PellanGame_Token"; the request
// layer sends it as the "token" header. A token an older build left in the preference store is
// moved over on first read.

#include <map>
#include <optional>
#include <string>

#include "framework/data/JsonFields.h"
#include "kits/service/BaseModule.h"

namespace kesh {

// A text member that may hold nothing (sent as JSON null).
using OptText = std::optional<std::string>;

class TokenForm : public BasePostForm {
public:
    explicit TokenForm(std::string token = {}) : token(std::move(token)) {}
    std::string token;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(TokenForm, token)
};

class AccountPasswordForm : public BasePostForm {
public:
    AccountPasswordForm() = default;
    AccountPasswordForm(std::string account, std::string password, int operateType = 0)
        : operateType(operateType), account(std::move(account)), password(std::move(password)) {}
    int operateType = 0;
    std::string account;
    std::string password;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(AccountPasswordForm, operateType, account, password)
};

class AccountPasswordRegisterForm : public AccountPasswordForm {
public:
    AccountPasswordRegisterForm(std::string account, std::string password, std::string nickName, OptText phone, OptText captcha)
        : AccountPasswordForm(std::move(account), std::move(password), 0),
          nickName(std::move(nickName)),
          phone(std::move(phone)),
          captcha(std::move(captcha)) {}
    AccountPasswordRegisterForm(std::string account, std::string password, std::string nickName)
        : AccountPasswordRegisterForm(std::move(account), std::move(password), std::move(nickName), std::nullopt, std::nullopt) {}
    std::string nickName;
    OptText phone;
    OptText captcha;
    void Write(nlohmann::json& out) const override;
    KESH_JSON_FIELDS(AccountPasswordRegisterForm, nickName, phone, captcha)
};

class PhoneCaptchaRegisterForm : public AccountPasswordForm {
public:
    PhoneCaptchaRegisterForm(std::string phone, std::string captcha, std::string password)
        : AccountPasswordForm(std::move(phone), std::move(password), 1), captcha(std::move(captcha)) {}
    std::string captcha;
    void Write(nlohmann::json& out) const override;
    KESH_JSON_FIELDS(PhoneCaptchaRegisterForm, captcha)
};

class PhoneForm : public BasePostForm {
public:
    explicit PhoneForm(std::string phone = {}) : phone(std::move(phone)) {}
    std::string phone;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(PhoneForm, phone)
};

class ModifyUserInfoPostForm : public BasePostForm {
public:
    explicit ModifyUserInfoPostForm(std::string nickName = {}) : nickName(std::move(nickName)) {}
    std::string nickName;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(ModifyUserInfoPostForm, nickName)
};

class ModifyUserPostForm : public BasePostForm {
public:
    ModifyUserPostForm(std::string captcha, std::string password, std::string phone)
        : captcha(std::move(captcha)), password(std::move(password)), phone(std::move(phone)) {}
    std::string captcha, password, phone;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(ModifyUserPostForm, captcha, password, phone)
};

struct UserInfoData {
    OptText nickName, userId, platformId;
    // The user's identity record as JSON text; none when the user has none.
    OptText identity;
    static UserInfoData From(const nlohmann::json& data);
    KESH_JSON_FIELDS(UserInfoData, nickName, userId, platformId, identity)
};

class LoginSuccessResponse : public SuccessResponse {
public:
    struct Data {
        std::string token;
        UserInfoData data;
    } data;

protected:
    void ReadData(const nlohmann::json& data) override;
};

class TokenLoginResponse : public BaseResponse {
public:
    struct Data {
        UserInfoData data;
        KESH_JSON_FIELDS(Data, data)
    } data;

protected:
    void ReadData(const nlohmann::json& data) override;
};

class UserModule : public BaseModule {
public:
    static constexpr const char* TokenKey = RequestManager::TokenKey;

    void Register(const AccountPasswordRegisterForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
    void Register(const PhoneCaptchaRegisterForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
    void SendSms(const PhoneForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
    void Login(const std::string& account, const std::string& pass, ReplyAction<LoginSuccessResponse> success, FailAction fail);
    void Login(const AccountPasswordForm& form, ReplyAction<LoginSuccessResponse> success, FailAction fail);
    void LoginWithToken(const std::string& token, ReplyAction<TokenLoginResponse> success, FailAction fail);
    void ModifyUserInfo(const ModifyUserInfoPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
    void ModifyUser(const ModifyUserPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail);

    // The stored login token ("" when none); writing keeps it in the secret store at once.
    std::string Token() const { return StoredToken(); }
    void Token(const std::string& value) { StoreToken(value); }
    static std::string StoredToken();
    // False when the secret store could not be written, or `value` cannot go into a header (a
    // line break, or longer than MaxTokenLength): such a value is never kept.
    static bool StoreToken(const std::string& value);
    static constexpr size_t MaxTokenLength = 4096;
    static bool IsUsableToken(const std::string& value);

    void Logout();
    const std::optional<UserInfoData>& CurrentUserInfo() const { return currentUserInfo; }
    void CurrentUserInfo(std::optional<UserInfoData> info) { currentUserInfo = std::move(info); }
    void SetUserData(UserInfoData info) { currentUserInfo = std::move(info); }

    // Members of the logged-in user; "" without one.
    std::string UserId() const;
    std::string NickName() const;
    std::string PlatformId() const;
    bool IsUserRegistration() const { return currentUserInfo && currentUserInfo->identity.has_value(); }
    // "Anti_BirthDay" of the identity record; "" without a user, an identity or that entry.
    std::string BirthDay() const;
    // A flat object's members, quotes removed; values may hold neither "," nor ":".
    static std::map<std::string, std::string> JsonToDictionary(const std::string& json);

private:
    std::optional<UserInfoData> currentUserInfo;
    // Replies check it: a module dropped before its reply arrives (an engine run ended) is not reached.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace kesh
