#pragma once
// Sample components that exercise the service kit in a test scene: tracking (two buttons),
// blocked words (both requests at start) and map sharing with its own module (multipart upload,
// search, download as bytes). Not part of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/data/JsonFields.h"
#include "kits/service/BaseModule.h"

namespace kesh {

class TrackingExample : public MonoBehaviour {
    KESH_OBJECT(TrackingExample, MonoBehaviour)
public:
    Ptr<Button> initBtn;
    Ptr<Button> testBtn;
    void Awake() override;
    void ClickInitBtn();
    void ClickTestBtn();
};

class SensitiveExample : public MonoBehaviour {
    KESH_OBJECT(SensitiveExample, MonoBehaviour)
public:
    static constexpr const char* Content = "文明人说话要文明，不能说去你大爷的！";
    void Start() override;
};

// A host of the account-login kit for the sample scene: starts the kit and opens its windows; the
// login reply's user shows in `status`.
class AccountLoginExample : public MonoBehaviour {
    KESH_OBJECT(AccountLoginExample, MonoBehaviour)
public:
    Ptr<Button> loginBtn;
    Ptr<Button> registerBtn;
    Ptr<LabelGraphic> status;
    void Awake() override;
    void OpenLogin();
    void OpenRegister();

private:
    static bool StartKit();
};

class MapPostForm : public BasePostForm {
public:
    explicit MapPostForm(std::string mapName = {}) : mapName(std::move(mapName)) {}
    std::string mapName;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(MapPostForm, mapName)
};

class MapSearchForm : public BasePostForm {
public:
    std::optional<std::string> mapId, mapName, userId, nickName;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(MapSearchForm, mapId, mapName, userId, nickName)
};

struct MapItemData {
    std::string mapId;
    // The stored file's name, used for the download.
    std::string mapPath;
    std::string mapName;
    unsigned updateTime = 0;
    KESH_JSON_FIELDS(MapItemData, mapId, mapPath, mapName, updateTime)
};

class MapSearchSuccessResponse : public BaseResponse {
public:
    std::vector<MapItemData> data;

protected:
    void ReadData(const nlohmann::json& d) override;
};

class MapModule_Example : public BaseModule {
public:
    void UploadMapFile(const std::vector<uint8_t>& bytes, const MapPostForm& form, ReplyAction<SuccessResponse> success, FailAction fail);
    void SearchMap(const MapSearchForm& form, ReplyAction<MapSearchSuccessResponse> success, FailAction fail);
    void DownLoadMapFile(const std::string& fileName, DownLoadType downLoadType, ReplyAction<SuccessResponse> success, FailAction fail);
    // `value` escaped for a URL query: every byte but letters, digits and "-_.~" as %XX.
    static std::string EscapeQueryValue(const std::string& value);
};

// The map sample: Upload and Search buttons, one row per found map (its name, "===", its path and
// a "下载" button), and the last outcome under "请求结果：".
class MapExample : public MonoBehaviour {
    KESH_OBJECT(MapExample, MonoBehaviour)
public:
    Ptr<TextAsset> file;
    std::string uploadFileName = "测试地图";
    std::string searchFileName = "测试地图";
    std::string result;
    Ptr<Button> uploadBtn;
    Ptr<Button> searchBtn;
    // Rows are copies of this object (children "Label" and "Download") under its parent.
    Ptr<GameObject> rowTemplate;
    Ptr<LabelGraphic> resultText;

    void Awake() override;
    void Upload();
    void Search();
    void Download(size_t index);
    const std::vector<MapItemData>& Items() const { return _mapItemDatas; }
    size_t RowCount() const { return rows.size(); }

private:
    void SetResult(const std::string& text);
    void DrawRows();
    MapModule_Example _mapModuleExample;
    std::vector<MapItemData> _mapItemDatas;
    std::vector<Ptr<GameObject>> rows;
};

}  // namespace kesh
