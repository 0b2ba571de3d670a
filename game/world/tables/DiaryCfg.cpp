/*
 * Looks up diary rows through the table's shared instance and decodes them from CSV, each keyed by
 * its own id.
 */
#include "game/world/tables/DiaryCfg.h"

#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

std::optional<std::vector<std::string>> DiaryCfg::GetExpectArr(const std::string& id) {
    auto row = Instance().GetData(id);
    if (!row) return std::nullopt;
    return row->statusArr;
}

std::vector<std::shared_ptr<const DiaryVO>> DiaryCfg::GetDiaryByYear(const std::string& id) {
    // "abcdefg" gives "abcde"; an id shorter than five characters is used whole, and an empty one
    // matches every row.
    std::string diaryKey = id.substr(0, 5);
    std::vector<std::shared_ptr<const DiaryVO>> rows;
    // The key may stand anywhere in a row's id, not just at its start.
    for (const auto& row : *Instance().ConfigList())
        if (row->id.find(diaryKey) != std::string::npos) rows.push_back(row);
    return rows;
}

Gender DiaryCfg::GetGender(const std::string& id) { return GenderOfId(id, false, Gender::boy); }

DiaryVO DiaryCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    DiaryVO row{line.GetString("id"), ConfigUtil::ParserValueList(line.GetString("statusArr"))};
    key = row.id;
    return row;
}

void DiaryCfg::OnProviderEditorItemHandle(ConfigEditorItem& item, const DiaryVO& record) const {
    item.displayName = record.id + "(" + LocalizationManager::GetLocalization("Diary_" + record.id).value_or(std::string()) + ")";
}

}  // namespace kesh
