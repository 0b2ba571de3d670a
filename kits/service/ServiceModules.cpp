#include "kits/service/ServiceModules.h"

#include "engine/core/JsonIO.h"
#include "kits/service/ServiceConfig.h"

namespace {

// Members read by name; a missing or null member keeps the default, a member of another kind
// fails the reading (the reply reader logs it).
template <class T>
void Take(const nlohmann::json& j, const char* name, T& out) {
    if (!j.is_object()) return;
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) out = it->get<T>();
}

std::optional<nlohmann::json> ParseObject(const std::string& text) {
    std::optional<nlohmann::json> j = kesh::JsonIO::Parse(text, true);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

template <class Record, class F>
void TakeRecords(const nlohmann::json& d, std::vector<Record>& out, F read) {
    if (!d.is_object()) return;
    auto it = d.find("records");
    if (it == d.end() || !it->is_array()) return;
    for (const auto& r : *it) out.push_back(read(r));
}

// A configured method name, or the shipped one while the settings asset is missing.
std::string Method(std::string kesh::ServiceConfig::*member, const char* shipped) {
    auto* config = kesh::ServiceConfig::Instance();
    return config ? config->*member : shipped;
}

}  // namespace

std::optional<EMailContentData> EmailData::GetContentData() const {
    auto j = ParseObject(content);
    if (!j) return std::nullopt;
    try {
        EMailContentData out;
        Take(*j, "author", out.author);
        Take(*j, "content", out.content);
        if (auto it = j->find("itemData"); it != j->end() && it->is_array())
            for (const auto& item : *it) {
                EMailItemData entry;
                Take(item, "itemId", entry.itemId);
                Take(item, "count", entry.count);
                out.itemData.push_back(entry);
            }
        return out;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<NoticeContentData> NoticeRecordData::GetContentData() const {
    auto j = ParseObject(content);
    if (!j) return std::nullopt;
    try {
        NoticeContentData out;
        Take(*j, "bannerPath", out.bannerPath);
        Take(*j, "content", out.content);
        return out;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

namespace kesh {

void EmailPostForm::Write(nlohmann::json& out) const {
    out["pageIndex"] = pageIndex;
    out["pageSize"] = pageSize;
}

void NoticePostForm::Write(nlohmann::json& out) const {
    out["id"] = id ? nlohmann::json(*id) : nlohmann::json();
    out["noticeShow"] = noticeShow;
    out["pageIndex"] = pageIndex;
    out["pageSize"] = pageSize;
}

void SendSmsSuccessResponse::ReadData(const nlohmann::json& d) {
    if (d.is_string()) data = d.get<std::string>();
}

void PageData::Read(const nlohmann::json& d) {
    Take(d, "total", total);
    Take(d, "size", size);
    Take(d, "current", current);
    Take(d, "pages", pages);
    Take(d, "optimizeCountSql", optimizeCountSql);
    Take(d, "searchCount", searchCount);
    Take(d, "countId", countId);
    Take(d, "maxLimit", maxLimit);
}

void CheckSensitiveResponse::ReadData(const nlohmann::json& d) { Take(d, "isDirty", data.isDirty); }

void ReplaceSensitiveResponse::ReadData(const nlohmann::json& d) {
    Take(d, "isDirty", data.isDirty);
    Take(d, "content", data.content);
}

void GetEMailSuccessResponse::ReadData(const nlohmann::json& d) {
    data.Read(d);
    TakeRecords(d, data.records, [](const nlohmann::json& r) {
        ::EmailData e;
        Take(r, "id", e.id);
        Take(r, "creatorId", e.creatorId);
        Take(r, "title", e.title);
        Take(r, "content", e.content);
        Take(r, "email_show", e.email_show);
        Take(r, "email_cond", e.email_cond);
        Take(r, "create_time", e.create_time);
        Take(r, "ifRead", e.ifRead);
        return e;
    });
}

void NoticeSuccessResponse::ReadData(const nlohmann::json& d) {
    data.Read(d);
    TakeRecords(d, data.records, [](const nlohmann::json& r) {
        ::NoticeRecordData n;
        Take(r, "id", n.id);
        Take(r, "creatorId", n.creatorId);
        Take(r, "title", n.title);
        Take(r, "content", n.content);
        Take(r, "noticeShow", n.noticeShow);
        Take(r, "createTime", n.createTime);
        return n;
    });
}

std::string CaptchaModule::CodePath() { return Method(&ServiceConfig::codePostName, "sendSms"); }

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
    PostData<SendSmsSuccessResponse>(CodePath(), form, std::move(success), std::move(fail));
}

void SensitiveModule::CheckSensitiveWords(const SensitiveWordPostForm& form, ReplyAction<CheckSensitiveResponse> success, FailAction fail) {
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
