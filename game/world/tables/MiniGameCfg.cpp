#include "game/world/tables/MiniGameCfg.h"

namespace kesh {

std::optional<std::vector<std::string>> MiniGameCfg::GetExpectArr(const std::string& id) {
    auto row = Instance().GetData(id);
    if (!row) return std::nullopt;
    return row->statusArr;
}

MiniGameVO MiniGameCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    MiniGameVO row{line.GetString("id"), line.GetString("note"), ConfigUtil::ToBool(line.GetString("prefab")),
                   ConfigUtil::ParserValueList(line.GetString("statusArr"))};
    key = row.id;
    return row;
}

}  // namespace kesh
