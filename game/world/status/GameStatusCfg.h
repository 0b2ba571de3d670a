#pragma once
// The game status table ("Config/gameStatus"): one row per game status with an author's text and
// the names of its values.

#include <optional>
#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

class GameStatusVO {
public:
    std::string id;
    std::string text;
    std::vector<std::string> statusArr;
    KESH_TABLE_FIELDS(GameStatusVO, TableField("id", &GameStatusVO::id), TableField("text", &GameStatusVO::text),
                      ValueListField("statusArr", &GameStatusVO::statusArr))
};

class GameStatusCfg : public CSVConfig<GameStatusVO, GameStatusCfg> {
public:
    GameStatusCfg() : CSVConfig("Config/gameStatus") {}

    static std::optional<std::vector<std::string>> GetExpectArr(const std::string& id);

protected:
    GameStatusVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const GameStatusVO& record) const override {
        item.displayName = record.id + "(" + record.text + ")";
    }
};

}  // namespace kesh
