/*
 * Finds mini-game rows, checks mini-game ids and derives their template names.
 */
#include "game/world/tables/MiniGameCfg.h"

namespace kesh {

std::optional<std::vector<std::string>> MiniGameCfg::GetExpectArr(const std::string& id) {
    auto row = Instance().GetData(id);
    if (!row) return std::nullopt;
    return row->statusArr;
}

std::optional<std::string> MiniGameCfg::TemplateName(const std::string& id) {
    std::string name;
    int parts = 1;
    for (char c : id) {
        // "A_B_C_2" raises the count to 4 at its third "_", which ends the loop before that "_" is
        // added and leaves "A_B_C"; "A_B" stops at 2 and has no template.
        if (c == '_' && ++parts > 3) break;
        name += c;
    }
    if (parts < 3) return std::nullopt;
    return name;
}

bool MiniGameCfg::CheckId(const std::string& id, std::string* why) {
    // The form is checked before the table, so a short id is refused even if it has a row.
    if (!TemplateName(id)) {
        if (why) *why = "fewer than three parts";
        return false;
    }
    if (!Instance().GetData(id)) {
        if (why) *why = "no row in Config/minigame";
        return false;
    }
    return true;
}

MiniGameVO MiniGameCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    MiniGameVO row{line.GetString("id"), line.GetString("note"), ConfigUtil::ToBool(line.GetString("prefab")),
                   ConfigUtil::ParserValueList(line.GetString("statusArr"))};
    key = row.id;
    return row;
}

}  // namespace kesh
