/*
 * Decodes the same item row in two ways, with the combination cell as plain text or as a list; the
 * braced values follow each record's member order.
 */
#include "game/world/tables/ItemCfg.h"

namespace kesh {

ItemVO ItemCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    ItemVO row{line.GetString("id"), line.GetString("textID"), line.GetString("note"), line.GetString("combineIds"),
               line.GetString("combinedItemId")};
    key = row.id;
    return row;
}

PropItemVO PropItemCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    PropItemVO row{line.GetString("id"), line.GetString("textID"), ConfigUtil::ParserValueList(line.GetString("combineIds")),
                   line.GetString("combinedItemId")};
    key = row.id;
    return row;
}

}  // namespace kesh
