#pragma once
// Anti2Json: prepares a settings document by hand. Its two records are written in the scene (or
// set in code); each operation writes one of them, or a document of both, as JSON, puts it on the
// clipboard and logs that it did.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "kits/antiaddiction/AntiSettingData.h"

namespace kesh {

class Anti2Json : public MonoBehaviour {
    KESH_OBJECT(Anti2Json, MonoBehaviour)
public:
    static constexpr const char* CopiedLine = "已将数据复制到剪贴板";

    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;

    // The records as JSON in the document's member names; what is written reads back the same.
    static nlohmann::json ToJson(const AntiProjectSettingData& data);
    static nlohmann::json ToJson(const AntiGeneralSettingData& data);
    static nlohmann::json ToJson(const AntiSettingData& data);

    // Each returns the text it copied.
    std::string CopyProjectDataToJson();
    std::string CopyGeneralDataToJson();
    std::string CopyAllToJson();

private:
    static std::string Copy(const nlohmann::json& json);
};

}  // namespace kesh
