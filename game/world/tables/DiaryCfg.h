#pragma once
// The diary table ("Config/diary"): one row per diary page, with the names of its status values.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class DiaryVO {
public:
    std::string id;
    // The value names after UnDone.
    std::vector<std::string> statusArr;
    KESH_TABLE_FIELDS(DiaryVO, TableField("id", &DiaryVO::id), ValueListField("statusArr", &DiaryVO::statusArr))
};

class DiaryCfg : public CSVConfig<DiaryVO, DiaryCfg> {
public:
    DiaryCfg() : CSVConfig("Config/diary") {}

    // The row's value names; none when the table has no such row.
    static std::optional<std::vector<std::string>> GetExpectArr(const std::string& id);
    // The rows of one year's diary: ids containing the first five characters of `id`, in file order.
    static std::vector<std::shared_ptr<const DiaryVO>> GetDiaryByYear(const std::string& id);
    // Boy for an id with "B", else girl for one with "G", else boy.
    static Gender GetGender(const std::string& id);

protected:
    DiaryVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const DiaryVO& record) const override;
};

}  // namespace kesh
