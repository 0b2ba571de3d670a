/*
 * Shows the service kit at work in four scene components: channel tracking, blocked words, the
 * login and register windows, and map upload, search and download. Buttons are wired in Awake,
 * while SensitiveExample sends its requests from Start. A module call returns first, and its
 * success or fail action later writes to the log or a label. Actions that touch a component
 * capture a Ptr to it and test that before use. MapModule_Example stands between MapExample and
 * the requests, turning forms, bytes and file names into them.
 */
#include "kits/service/ServiceSamples.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/scene/ContentReader.h"
#include "kits/service/AccountLoginSystem.h"
#include "kits/service/ServiceModules.h"
#include "kits/service/TrackingPointModule.h"
#include "kits/service/Visitor.h"

namespace kesh {

void TrackingExample::Awake() {
    // An unassigned button is skipped, so a scene may hold just one of the two.
    if (initBtn) initBtn->onClick.AddListener(Delegate<void()>(this, &TrackingExample::ClickInitBtn));
    if (testBtn) testBtn->onClick.AddListener(Delegate<void()>(this, &TrackingExample::ClickTestBtn));
}

void TrackingExample::ClickInitBtn() { Visitor::trackingPoint().SetProjectName("TESTPRONAME"); }

void TrackingExample::ClickTestBtn() {
    // Neither action captures anything, so they need no check that this component still exists
    // when the reply comes.
    Visitor::trackingPoint().PostChannel(
        ChannelNameText(ChannelName::TEST),
        [](const TrackingPointResponse& reply) {
            Debug::Log("baseResponse:" + reply.message);
            TrackingPointModule::KeepFirstClientTag(reply.data.clientTag);
        },
        [](const FailResponse& fail) { Debug::Log("failHandle:" + fail.message); });
}

// Sends the same text twice, once to be replaced and once to be checked. The second request does
// not wait for the first, so the log lines may come in either order, and the check sees the
// original text.
void SensitiveExample::Start() {
    SensitiveWordPostForm form(Content);
    Visitor::sensitive().ReplaceSensitiveWords(
        form,
        [](const ReplaceSensitiveResponse& reply) {
            Debug::Log(std::string("当前是否有敏感词：") + (reply.data.isDirty ? "True" : "False") + " 替换后的语句是：" +
                       reply.data.content);
        },
        [](const FailResponse& fail) { Debug::Log("请求失败：" + fail.message); });
    Visitor::sensitive().CheckSensitiveWords(
        form,
        [](const CheckSensitiveResponse& reply) {
            Debug::Log(std::string("当前是否有敏感词：") + (reply.data.isDirty ? "True" : "False"));
        },
        [](const FailResponse& fail) { Debug::Log("请求失败：" + fail.message); });
}

void AccountLoginExample::Awake() {
    if (loginBtn) loginBtn->onClick.AddListener(Delegate<void()>(this, &AccountLoginExample::OpenLogin));
    if (registerBtn) registerBtn->onClick.AddListener(Delegate<void()>(this, &AccountLoginExample::OpenRegister));
}

// Run before a window is opened. Without the settings asset there is no project name to start
// with, so it gives false; otherwise the answer comes from IsStarted after the attempt, not from
// the call having been made.
bool AccountLoginExample::StartKit() {
    auto* settings = AccountLoginSettings::Instance();
    if (!settings) return false;
    AccountLoginSystem::Instance().StartSystemIfNecessary(settings->projectName, true, false);
    return AccountLoginSystem::Instance().IsStarted();
}

void AccountLoginExample::OpenLogin() {
    if (!StartKit()) return;
    // The login can succeed long after this click. The lambda holds a Ptr instead of `this`, and
    // tests both the component and its label before writing.
    Ptr<AccountLoginExample> self(this);
    UserLoginWindow::Open(
        [self](const LoginSuccessResponse& reply) {
            // userId is optional; a reply without one shows the prefix alone.
            if (self && self->status) self->status->SetText("已登录：" + reply.data.data.userId.value_or(""));
        },
        false);
}

void AccountLoginExample::OpenRegister() {
    if (StartKit()) UserRegisterWindow::Open(false);
}

// Anything but an array leaves `data` as it was, and entries that are no objects are passed over.
// An object with a member of the wrong kind still fails the reading, since nothing is caught here.
void MapSearchSuccessResponse::ReadData(const nlohmann::json& d) {
    if (!d.is_array()) return;
    for (const auto& item : d) {
        if (!item.is_object()) continue;
        MapItemData m;
        Keshgame::JsonFields::Read<Keshgame::JsonRule::Strict>(item, m);
        data.push_back(std::move(m));
    }
}

std::string MapModule_Example::EscapeQueryValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters twice: isalnum is undefined for negative values, and the shift
    // below must give an index from 0 to 15.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then the low half: '/' is 0x2F, so 2 and 15 give "%2F". Text
            // outside ASCII is escaped byte by byte.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Sends the form and the file in one multipart request: the form as JSON text in the part "json",
// the bytes in the part "file".
void MapModule_Example::UploadMapFile(const std::vector<uint8_t>& bytes, const MapPostForm& form, ReplyAction<SuccessResponse> success,
                                      FailAction fail) {
    auto json = ToJson(form);
    // Nothing has been sent at this point, so the failure is reported through FailLater and the
    // caller sees it the same way as a failed exchange.
    if (!json) return RequestManager::FailLater("the request body cannot be written", std::move(fail));
    Debug::Log("请求：" + *json);
    MultipartContent content;
    content.parts.push_back({"json", *json, "", "text/plain"});
    // The string serves as a byte buffer; built from a range, it keeps zero bytes instead of
    // ending at the first one.
    content.parts.push_back({"file", std::string(bytes.begin(), bytes.end()), "file", "application/octet-stream"});
    PostData<SuccessResponse>("uploadMapFileAndMsg", std::make_shared<MultiRequest>(std::move(content)), std::move(success),
                              std::move(fail));
}

void MapModule_Example::SearchMap(const MapSearchForm& form, ReplyAction<MapSearchSuccessResponse> success, FailAction fail) {
    PostData<MapSearchSuccessResponse>("selMapMsgBySingle", form, std::move(success), std::move(fail));
}

void MapModule_Example::DownLoadMapFile(const std::string& fileName, DownLoadType downLoadType, ReplyAction<SuccessResponse> success,
                                        FailAction fail) {
    // The file name travels in the query, so it must be escaped: "a b&c" becomes "a%20b%26c",
    // whereas a bare '&' would begin another parameter.
    PostData<SuccessResponse>("downloadMapFile?fileName=" + EscapeQueryValue(fileName), std::make_shared<DownLoadRequest>(downLoadType),
                              std::move(success), std::move(fail));
}

void MapExample::Awake() {
    if (uploadBtn) uploadBtn->onClick.AddListener(Delegate<void()>(this, &MapExample::Upload));
    if (searchBtn) searchBtn->onClick.AddListener(Delegate<void()>(this, &MapExample::Search));
    // The template stays in the scene as the source for Instantiate and is hidden so that it does
    // not show as a row.
    if (rowTemplate) rowTemplate->SetActive(false);
    // Passes the member to its own setter to show the starting text; the self-assignment there
    // leaves the string unchanged.
    SetResult(result);
}

void MapExample::SetResult(const std::string& text) {
    result = text;
    if (resultText) resultText->SetText("请求结果：" + result);
}

void MapExample::Upload() {
    // When no file is set, the reference binds to a temporary that lives until the end of this
    // method, so an empty upload is sent.
    const std::string& text = file ? file->text : std::string();
    Ptr<MapExample> self(this);
    _mapModuleExample.UploadMapFile(
        std::vector<uint8_t>(text.begin(), text.end()), MapPostForm(uploadFileName),
        [self](const SuccessResponse& reply) {
            Debug::Log("上传成功：" + reply.responseText);
            if (self) self->SetResult(reply.responseText);
        },
        [self](const FailResponse& fail) {
            Debug::Log("上传失败：" + fail.message);
            if (self) self->SetResult(fail.message);
        });
}

void MapExample::Search() {
    MapSearchForm form;
    form.mapName = searchFileName;
    Ptr<MapExample> self(this);
    _mapModuleExample.SearchMap(
        form,
        [self](const MapSearchSuccessResponse& reply) {
            Debug::Log("搜索成功：" + reply.responseText);
            if (!self) return;
            // The list is replaced before DrawRows, which builds its rows and their indexes from
            // it.
            self->_mapItemDatas = reply.data;
            self->SetResult(reply.responseText);
            self->DrawRows();
        },
        [self](const FailResponse& fail) {
            Debug::Log("搜索失败：" + fail.message);
            if (self) self->SetResult(fail.message);
        });
}

void MapExample::Download(size_t index) {
    // The index comes from a row's button and the list can be replaced by a later search, so it is
    // checked at click time.
    if (index >= _mapItemDatas.size()) return;
    Ptr<MapExample> self(this);
    _mapModuleExample.DownLoadMapFile(
        _mapItemDatas[index].mapPath, DownLoadType::ByteArray,
        [self](const SuccessResponse& reply) {
            // ByteArray was asked for, so the content is taken from responseBytes and shown as
            // text; a file that is not text will look garbled.
            std::string text(reply.responseBytes.begin(), reply.responseBytes.end());
            Debug::Log("下载成功：" + text);
            if (self) self->SetResult(text);
        },
        [self](const FailResponse& fail) {
            Debug::Log("下载失败：" + fail.message);
            if (self) self->SetResult(fail.message);
        });
}

// Rebuilds the rows from scratch: old ones are destroyed even when there is no template to make
// new ones from.
void MapExample::DrawRows() {
    for (auto& row : rows)
        if (row) Destroy(row.get());
    rows.clear();
    if (!rowTemplate) return;
    // Rows go under the template's own parent, next to it.
    Transform* parent = rowTemplate->transform()->parent();
    for (size_t i = 0; i < _mapItemDatas.size(); ++i) {
        GameObject* row = Instantiate(rowTemplate.get(), parent, false);
        if (!row) continue;
        row->name = "Row" + std::to_string(i);
        // The copy comes from an inactive template, so it has to be switched on.
        row->SetActive(true);
        if (Transform* label = row->transform()->Find("Label"))
            if (auto* text = label->GetComponent<LabelGraphic>())
                text->SetText(_mapItemDatas[i].mapName + "===" + _mapItemDatas[i].mapPath);
        if (Transform* download = row->transform()->Find("Download"))
            if (auto* button = download->GetComponent<Button>())
                button->onClick.AddListener(Delegate<void()>(this, "download" + std::to_string(i), [this, i] { Download(i); }));
        // Remembered so that the next DrawRows can destroy it; a row missing from this list would
        // stay on screen.
        rows.emplace_back(row);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::TrackingExample) {
    KESH_FIELDS(kesh::TrackingExample, initBtn, testBtn);
    // The click handlers are listed by name as well, besides being wired in Awake.
    t.Method("ClickInitBtn", &kesh::TrackingExample::ClickInitBtn).Method("ClickTestBtn", &kesh::TrackingExample::ClickTestBtn);
}

KESH_TYPE(kesh::SensitiveExample) {}

KESH_TYPE(kesh::AccountLoginExample) {
    KESH_FIELDS(kesh::AccountLoginExample, loginBtn, registerBtn, status);
    t.Method("OpenLogin", &kesh::AccountLoginExample::OpenLogin).Method("OpenRegister", &kesh::AccountLoginExample::OpenRegister);
}

KESH_TYPE(kesh::MapExample) {
    using M = kesh::MapExample;
    // Only what is set up in advance is listed; the search results, the drawn rows and the result
    // text are built while running.
    KESH_FIELDS(M, file, uploadFileName, searchFileName, uploadBtn, searchBtn, rowTemplate, resultText);
    t.Method("Upload", &M::Upload).Method("Search", &M::Search);
}
