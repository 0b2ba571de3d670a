/*
 * Decodes chapter rows and converts the year records inside them; OnRead and OnWrite must keep the
 * same field order, because a record's fields are read back by position.
 */
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

void LevelVO::OnRead() {
    year = GetInt(0);
    yearName = GetString(1);
    levelName = GetString(2);
    IsUnlock = GetBool(3);
}

void LevelVO::OnWrite() const {
    WriteData(year);
    WriteData(yearName);
    WriteData(levelName);
    WriteData(IsUnlock ? "True" : "False");
}

ChapterVO DecodeChapterRow(CSVLine& line, std::string& key) {
    ChapterVO chapter;
    chapter.id = line.GetString("id");
    chapter.levelVO = ConfigUtil::ParserToKeyDatas<LevelVO>(line.GetString("levelVO"));
    key = chapter.id;
    return chapter;
}

}  // namespace kesh
