/*
 * Decodes survey rows, turning the text cell into a list of ids; each row is keyed by its id.
 */
#include "game/world/tables/SurveyCfg.h"

namespace kesh {

SurveyVO SurveyCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    SurveyVO row{line.GetString("id"), line.GetString("note"), ConfigUtil::ToBool(line.GetString("prefab")),
                 ConfigUtil::Parser2Array(line.GetString("textID")), line.GetString("picID")};
    key = row.id;
    return row;
}

}  // namespace kesh
