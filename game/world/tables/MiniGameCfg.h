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
};

class MiniGameCfg : public CSVConfig<MiniGameVO, MiniGameCfg> {
public:
    MiniGameCfg() : CSVConfig("Config/minigame") {}

    static std::optional<std::vector<std::string>> GetExpectArr(const std::string& id);

protected:
    MiniGameVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const MiniGameVO& record) const override {
        item.displayName = record.id + "(" + record.note + ")";
    }
};

}  // namespace kesh
