/*
 * Implements the kit's small modules as thin senders: a method picks the back end's method name,
 * wraps plain arguments in a form and passes it to PostData with the reply type and the caller's
 * two actions. On the way back, the ReadData overrides fill the typed replies with strict field
 * reading. Mail and notice records carry a second JSON document inside their content text, which
 * is parsed only when GetContentData is called.
 */
#include "kits/service/ServiceModules.h"

#include "engine/core/JsonIO.h"
#include "kits/service/ServiceConfig.h"

namespace {

using Keshgame::JsonFields;
// A member of another kind fails the reading (the reply reader logs it).
constexpr auto Strict = Keshgame::JsonRule::Strict;

// Gives a value only for a JSON object. Text that does not parse, and valid JSON of another kind
// such as "[1]" or "5", both end as nullopt, because the field readers look members up by name.
std::optional<nlohmann::json> ParseObject(const std::string& text) {
    std::optional<nlohmann::json> j = kesh::JsonIO::Parse(text, true);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// A configured method name, or the shipped one while the settings asset is missing.
std::string Method(std::string kesh::ServiceConfig::*member, const char* shipped) {
    // The member pointer lets one helper serve the different name fields. The shipped name stands
    // in for a missing asset only: a name configured as "" is returned as it is.
    auto* config = kesh::ServiceConfig::Instance();
    return config ? config->*member : shipped;
}

}  // namespace

// Parses again on each call and keeps nothing, so a caller that needs the result more than once
// should hold on to it.
std::optional<EMailContentData> EmailData::GetContentData() const {
    auto j = ParseObject(content);
    if (!j) return std::nullopt;
    // Strict reading throws on a member of the wrong kind. Catching it here turns one bad record
    // into nullopt, while the rest of the page stays usable, and a half-filled `out` is never
    // returned.
    try {
        EMailContentData out;
        JsonFields::Read<Strict>(*j, out);
        return out;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Same contract as EmailData::GetContentData, with the notice's own content type.
std::optional<NoticeContentData> NoticeRecordData::GetContentData() const {
    auto j = ParseObject(content);
    if (!j) return std::nullopt;
    try {
        NoticeContentData out;
        JsonFields::Read<Strict>(*j, out);
        return out;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

namespace kesh {

void SendSmsSuccessResponse::ReadData(const nlohmann::json& d) {
    // Data of another kind is passed over without an error, so the reply can still count as a
    // success with `data` left empty.
    if (d.is_string()) data = d.get<std::string>();
}

// Inside this method *this is a PageData, so only the paging members are read, even when the
// object is an EMailData or NoticeData.
void PageData::Read(const nlohmann::json& d) { JsonFields::Read<Strict>(d, *this); }

void CheckSensitiveResponse::ReadData(const nlohmann::json& d) { JsonFields::Read<Strict>(d, data); }

void ReplaceSensitiveResponse::ReadData(const nlohmann::json& d) { JsonFields::Read<Strict>(d, data); }

void GetEMailSuccessResponse::ReadData(const nlohmann::json& d) {
    // Two passes over the same object: the first fills the inherited paging members, the second
    // the `records` listed by EMailData itself. Dropping either one leaves that half at its
    // defaults.
    data.Read(d);
    JsonFields::Read<Strict>(d, data);
}

void NoticeSuccessResponse::ReadData(const nlohmann::json& d) {
    // Two passes here as well, for the same reason as in GetEMailSuccessResponse.
    data.Read(d);
    JsonFields::Read<Strict>(d, data);
}

std::string CaptchaModule::CodePath() { return Method(&ServiceConfig::codePostName, "sendSms"); }

// The plain-argument overloads only build the form and forward, so a change to the sending belongs
// in the form overload.
void CaptchaModule::SendSmsByPhone(const std::string& phone, ReplyAction<SendSmsSuccessResponse> success, FailAction fail) {
    SendSmsByPhone(SendSms_Phone_PostForm(phone), std::move(success), std::move(fail));
}
void CaptchaModule::SendSmsByPhone(const SendSms_Phone_PostForm& form, ReplyAction<SendSmsSuccessResponse> success, FailAction fail) {
    PostData<SendSmsSuccessResponse>(CodePath(), form, std::move(success), std::move(fail));
}
void CaptchaModule::SendSmsByAccount(const std::string& account, ReplyAction<SendSmsSuccessResponse> success, FailAction fail) {
    SendSmsByAccount(SendSms_Account_PostForm(account), std::move(success), std::move(fail));
}
void CaptchaModule::SendSmsByAccount(const SendSms_Account_PostForm& form, ReplyAction<SendSmsSuccessResponse> success, FailAction fail) {
    // Goes to the same back end method as the phone variant; the form's member, `account` or
    // `phone`, is what differs.
    PostData<SendSmsSuccessResponse>(CodePath(), form, std::move(success), std::move(fail));
}

void SensitiveModule::CheckSensitiveWords(const SensitiveWordPostForm& form, ReplyAction<CheckSensitiveResponse> success, FailAction fail) {
    // The method names of this module are fixed in code, so the settings asset cannot redirect
    // them.
    PostData<CheckSensitiveResponse>("checkSensitiveWords", form, std::move(success), std::move(fail));
}
void SensitiveModule::ReplaceSensitiveWords(const SensitiveWordPostForm& form, ReplyAction<ReplaceSensitiveResponse> success,
                                            FailAction fail) {
    PostData<ReplaceSensitiveResponse>("replaceSensitiveWords", form, std::move(success), std::move(fail));
}

std::string EMailModule::EmailPath() { return Method(&ServiceConfig::emilPostName, "getEmail"); }
std::string EMailModule::EmailSetAlreadyPath() { return Method(&ServiceConfig::emilAlreadyPostName, "postEmailAlready"); }

void EMailModule::GetEmail(int pageIndex, int pageSize, ReplyAction<GetEMailSuccessResponse> success, FailAction fail) {
    GetEmail(EmailPostForm(pageIndex, pageSize), std::move(success), std::move(fail));
}
void EMailModule::GetEmail(const EmailPostForm& form, ReplyAction<GetEMailSuccessResponse> success, FailAction fail) {
    PostData<GetEMailSuccessResponse>(EmailPath(), form, std::move(success), std::move(fail));
}
void EMailModule::SetEmailAlready(const std::string& emailId, ReplyAction<SuccessResponse> success, FailAction fail) {
    SetEmailAlready(SetEmailAlreadyPostForm(emailId), std::move(success), std::move(fail));
}
void EMailModule::SetEmailAlready(const SetEmailAlreadyPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail) {
    // The reply carries no data of its own, so the plain SuccessResponse is enough.
    PostData<SuccessResponse>(EmailSetAlreadyPath(), form, std::move(success), std::move(fail));
}

std::string NoticeModule::NoticePostName() { return Method(&ServiceConfig::noticePostName, "getOrlimNotice"); }

void NoticeModule::GetOrlimNotice(int pageIndex, int pageSize, ReplyAction<NoticeSuccessResponse> success, FailAction fail) {
    GetNotice(NoticePostForm(pageIndex, pageSize), std::move(success), std::move(fail));
}
void NoticeModule::GetNotice(const NoticePostForm& form, ReplyAction<NoticeSuccessResponse> success, FailAction fail) {
    PostData<NoticeSuccessResponse>(NoticePostName(), form, std::move(success), std::move(fail));
}

}  // namespace kesh
