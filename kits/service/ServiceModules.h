/*
 * Declares what the modules send and receive. Each form derives from BasePostForm and writes its
 * KESH_JSON_FIELDS members into the JSON body; each reply class overrides ReadData to fill its
 * `data` member. A module method pairs a form with a reply type and the caller's two actions. The
 * order of declarations matters: the mail and notice pages need PageData complete as their base,
 * and the replies that hold those pages by value come after them, which is why the kit's namespace
 * is closed and opened again.
 */
#pragma once
// The small modules of the service kit: CaptchaModule (Visitor::captchaModule(), the SMS code),
// EMailModule (Visitor::email(), mail pages and read marks), NoticeModule (Visitor::notice(),
// notice pages) and SensitiveModule (Visitor::sensitive(), blocked words). None keeps state; the
// method names of the first three are read from ServiceConfig at each call.

#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonFields.h"
#include "kits/service/BaseModule.h"

namespace kesh {

// A new member has to be added to the KESH_JSON_FIELDS list as well, because Write works from that
// list; this holds for the other forms too.
class SendSms_Phone_PostForm : public BasePostForm {
public:
    // Explicit, so a string passed to SendSmsByPhone selects the string overload and never turns
    // into a form unasked.
    explicit SendSms_Phone_PostForm(std::string phone = {}) : phone(std::move(phone)) {}
    std::string phone;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(SendSms_Phone_PostForm, phone)
};

// Kept as a type of its own, which lets the back end tell the two SMS requests apart by the member
// they carry.
class SendSms_Account_PostForm : public BasePostForm {
public:
    explicit SendSms_Account_PostForm(std::string account = {}) : account(std::move(account)) {}
    std::string account;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(SendSms_Account_PostForm, account)
};

class EmailPostForm : public BasePostForm {
public:
    // Not explicit, so a single number converts to a form: 3 means page 3 with 10 entries. The
    // defaults ask for page 1, which is the first page by this form's own convention.
    EmailPostForm(int pageIndex = 1, int pageSize = 10) : pageIndex(pageIndex), pageSize(pageSize) {}
    int pageIndex, pageSize;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(EmailPostForm, pageIndex, pageSize)
};

class SetEmailAlreadyPostForm : public BasePostForm {
public:
    // With no argument the id is empty; nothing here rejects that, so the caller must supply a
    // real one.
    explicit SetEmailAlreadyPostForm(std::string emailId = {}) : emailId(std::move(emailId)) {}
    std::string emailId;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(SetEmailAlreadyPostForm, emailId)
};

class NoticePostForm : public BasePostForm {
public:
    NoticePostForm(int pageIndex = 1, int pageSize = 10) : pageIndex(pageIndex), pageSize(pageSize) {}
    // The constructor fills neither this nor noticeShow. A caller who needs either one sets it on
    // a form and uses GetNotice, since GetOrlimNotice passes on just the paging numbers.
    std::optional<std::string> id;
    int noticeShow = 1;
    int pageIndex, pageSize;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(NoticePostForm, id, noticeShow, pageIndex, pageSize)
};

// Shared by both calls of SensitiveModule, so the same form object can be used for a check and for
// a replacement.
class SensitiveWordPostForm : public BasePostForm {
public:
    explicit SensitiveWordPostForm(std::string content = {}) : content(std::move(content)) {}
    std::string content;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(SensitiveWordPostForm, content)
};

// `data` is text here, unlike the other replies in this header, whose `data` is a structure.
class SendSmsSuccessResponse : public SuccessResponse {
public:
    std::string data;

protected:
    void ReadData(const nlohmann::json& d) override;
};

// The paging members of a list page, as the back end fills them.
struct PageData {
    // These start at zero, so a page that was never filled looks like an empty one; the reply's
    // code tells the two cases apart.
    int total = 0, size = 0, current = 0, pages = 0;
    bool optimizeCountSql = false, searchCount = false;
    // Both are text, and the strict reading fails the reply if the back end sends a number for
    // either.
    std::string countId, maxLimit;
    void Read(const nlohmann::json& d);
    KESH_JSON_FIELDS(PageData, total, size, current, pages, optimizeCountSql, searchCount, countId, maxLimit)
};

class CheckSensitiveResponse : public BaseResponse {
public:
    struct Data {
        // False until a reply is read, so test it only inside the success action.
        bool isDirty = false;
        KESH_JSON_FIELDS(Data, isDirty)
    } data;

protected:
    void ReadData(const nlohmann::json& d) override;
};

class ReplaceSensitiveResponse : public BaseResponse {
public:
    struct Data {
        bool isDirty = false;
        // The text after replacement, as the back end returned it; the kit does no replacing
        // itself.
        std::string content;
        KESH_JSON_FIELDS(Data, isDirty, content)
    } data;

protected:
    void ReadData(const nlohmann::json& d) override;
};

class CaptchaModule : public BaseModule {
public:
    static std::string CodePath();
    void SendSmsByPhone(const std::string& phone, ReplyAction<SendSmsSuccessResponse> success, FailAction fail);
    // Takes a ready form; the string overload above ends here.
    void SendSmsByPhone(const SendSms_Phone_PostForm& form, ReplyAction<SendSmsSuccessResponse> success, FailAction fail);
    void SendSmsByAccount(const std::string& account, ReplyAction<SendSmsSuccessResponse> success, FailAction fail);
    void SendSmsByAccount(const SendSms_Account_PostForm& form, ReplyAction<SendSmsSuccessResponse> success, FailAction fail);
};

class SensitiveModule : public BaseModule {
public:
    void CheckSensitiveWords(const SensitiveWordPostForm& form, ReplyAction<CheckSensitiveResponse> success, FailAction fail);
    void ReplaceSensitiveWords(const SensitiveWordPostForm& form, ReplyAction<ReplaceSensitiveResponse> success, FailAction fail);
};

}  // namespace kesh

// Mail and notice records: outside the kit's namespace, as the back end names them.

struct EMailItemData {
    // An id and an amount for one entry of a mail's itemData list.
    std::string itemId;
    int count = 0;
    KESH_JSON_FIELDS(EMailItemData, itemId, count)
};

// The shape expected inside EmailData::content. The fields are read strictly, so one itemData
// entry with a text `count` makes the whole content unreadable.
struct EMailContentData {
    std::string author;
    std::string content;
    std::vector<EMailItemData> itemData;
    KESH_JSON_FIELDS(EMailContentData, author, content, itemData)
};

struct EmailData {
    std::string id, creatorId, title;
    // A JSON document of its own, read by GetContentData.
    std::string content;
    int email_show = 0, email_cond = 0;
    double create_time = 0;
    // The read mark as it stood when the page was fetched; SetEmailAlready takes an id, not this
    // record, and so does not change it.
    bool ifRead = false;
    // None when `content` is no readable object.
    std::optional<EMailContentData> GetContentData() const;
    KESH_JSON_FIELDS(EmailData, id, creatorId, title, content, email_show, email_cond, create_time, ifRead)
};

struct EMailData : kesh::PageData {
    std::vector<EmailData> records;
    // Lists only the member added here. The inherited ones have their own list in PageData, so a
    // reader has to go through both.
    KESH_JSON_FIELDS(EMailData, records)
};

struct NoticeContentData {
    std::string bannerPath;
    std::string content;
    KESH_JSON_FIELDS(NoticeContentData, bannerPath, content)
};

struct NoticeRecordData {
    std::string id, creatorId, title;
    // JSON text like EmailData::content, here with the members of NoticeContentData.
    std::string content;
    int noticeShow = 0;
    double createTime = 0;
    // Gives none under the same conditions as the mail version, so check the result before using
    // the banner path or text.
    std::optional<NoticeContentData> GetContentData() const;
    KESH_JSON_FIELDS(NoticeRecordData, id, creatorId, title, content, noticeShow, createTime)
};

// Built like EMailData: paging members from the base, records listed here.
struct NoticeData : kesh::PageData {
    std::vector<NoticeRecordData> records;
    KESH_JSON_FIELDS(NoticeData, records)
};

namespace kesh {

class GetEMailSuccessResponse : public SuccessResponse {
public:
    ::EMailData data;

protected:
    // Must fill the base part and the records separately, as the two field lists are not joined.
    void ReadData(const nlohmann::json& d) override;
};

class NoticeSuccessResponse : public SuccessResponse {
public:
    ::NoticeData data;

protected:
    void ReadData(const nlohmann::json& d) override;
};

class EMailModule : public BaseModule {
public:
    static std::string EmailPath();
    static std::string EmailSetAlreadyPath();
    // Both overloads end in one request for one page; fetching further pages is up to the caller,
    // who can compare `current` with `pages` in the reply.
    void GetEmail(int pageIndex, int pageSize, ReplyAction<GetEMailSuccessResponse> success, FailAction fail);
    void GetEmail(const EmailPostForm& form, ReplyAction<GetEMailSuccessResponse> success, FailAction fail);
    void SetEmailAlready(const std::string& emailId, ReplyAction<SuccessResponse> success, FailAction fail);
    void SetEmailAlready(const SetEmailAlreadyPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
};

class NoticeModule : public BaseModule {
public:
    // Public and static, so the method name in use can be asked for without a module object.
    static std::string NoticePostName();
    void GetOrlimNotice(int pageIndex, int pageSize, ReplyAction<NoticeSuccessResponse> success, FailAction fail);
    void GetNotice(const NoticePostForm& form, ReplyAction<NoticeSuccessResponse> success, FailAction fail);
};

}  // namespace kesh
