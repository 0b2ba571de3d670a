#pragma once
// The mini-game table ("Config/minigame"): one row per mini-game, with the names of its status
// values. The window looks rows up by id.

#include <optional>
#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

class MiniGameVO {
public:
    std::string id;
    std::string note;
    // Column "prefab".
    bool hasTemplate = false;
    std::vector<std::string> statusArr;
    KESH_TABLE_FIELDS(MiniGameVO, TableField("id", &MiniGameVO::id), TableField("note", &MiniGameVO::note),
                      TableField("prefab", &MiniGameVO::hasTemplate), ValueListField("statusArr", &MiniGameVO::statusArr))
};

class MiniGameCfg : public CSVConfig<MiniGameVO, MiniGameCfg> {
public:
    MiniGameCfg() : CSVConfig("Config/minigame") {}

    static std::optional<std::vector<std::string>> GetExpectArr(const std::string& id);
    // A mini-game id has at least three parts split at "_" (empty parts count); the first three
    // name its template, the rest tell instances of one game apart ("A_B_C_2" plays "A_B_C").
    // CheckId also asks for the row; on a refusal `why` says which rule failed.
    static bool CheckId(const std::string& id, std::string* why = nullptr);
    static std::optional<std::string> TemplateName(const std::string& id);

protected:
    MiniGameVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const MiniGameVO& record) const override {
        item.displayName = record.id + "(" + record.note + ")";
    }
};

}  // namespace kesh
