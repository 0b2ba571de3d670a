#pragma once
// The chapter tables of the two player characters ("Config/ChapterB", "Config/ChapterG"): one
// row per chapter with the years of its room, each year a record "year#yearName#levelName#unlock".

#include <string>
#include <utility>
#include <vector>

#include "framework/tables/BaseKeyData.h"
#include "framework/tables/CSVConfig.h"

namespace kesh {

// One year of a chapter.
class LevelVO : public BaseKeyData {
public:
    LevelVO() = default;
    LevelVO(int year, std::string yearName, std::string levelName, bool isUnlock)
        : year(year), yearName(std::move(yearName)), levelName(std::move(levelName)), IsUnlock(isUnlock) {}

    int year = 0;
    std::string yearName;
    // The year level's name, such as "Level1908B".
    std::string levelName;
    bool IsUnlock = false;

protected:
    void OnRead() override;
    void OnWrite() const override;
};

class ChapterVO {
public:
    std::string id;
    std::vector<LevelVO> levelVO;
    KESH_TABLE_FIELDS(ChapterVO, TableField("id", &ChapterVO::id), TableField("levelVO", &ChapterVO::levelVO))
};

// A chapter row: its id and the years of its "levelVO" cell.
ChapterVO DecodeChapterRow(CSVLine& line, std::string& key);

// The chapter table of one player character; the two differ only in their resource.
template <class K>
class ChapterCfg : public CSVConfig<ChapterVO, K> {
public:
    using CSVConfig<ChapterVO, K>::CSVConfig;

protected:
    ChapterVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override { return DecodeChapterRow(line, key); }
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const ChapterVO& record) const override {
        item.displayName = "章节:" + record.id;
    }
};

// Chapters of the boy, with ids such as "C1-S1-B".
class ChapterBoyCfg : public ChapterCfg<ChapterBoyCfg> {
public:
    ChapterBoyCfg() : ChapterCfg("Config/ChapterB") {}
};

// Chapters of the girl, with ids such as "C1-S1-G".
class ChapterGirlCfg : public ChapterCfg<ChapterGirlCfg> {
public:
    ChapterGirlCfg() : ChapterCfg("Config/ChapterG") {}
};

}  // namespace kesh
