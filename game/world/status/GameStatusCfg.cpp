/*
 * Decodes the rows of the game status table, keyed by their id, and looks up a status's value
 * names. An unknown id gives nullopt, which differs from a row with an empty list.
 */
#include "game/world/status/GameStatusCfg.h"

namespace kesh {

std::optional<std::vector<std::string>> GameStatusCfg::GetExpectArr(const std::string& id) {
    auto row = Instance().GetData(id);
    if (!row) return std::nullopt;
    return row->statusArr;
}

GameStatusVO GameStatusCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    GameStatusVO row{line.GetString("id"), line.GetString("text"), ConfigUtil::ParserValueList(line.GetString("statusArr"))};
    key = row.id;
    return row;
}

}  // namespace kesh
