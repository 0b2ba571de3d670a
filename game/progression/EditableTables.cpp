/*
 * Lists the tables open to editing as rows that pair a file name with a maker function, and finds
 * a row by its name. The two makers are templates, so each row needs only a plain function
 * pointer: one makes a table class directly, the other a text table from a path. Nothing is made
 * or loaded until a caller runs a row's maker.
 */
#include "game/progression/EditableTables.h"

#include "framework/core/localisation/LanguageCfg.h"
#include "framework/core/localisation/LocalizationCfg.h"
#include "game/progression/SocialManager.h"
#include "game/world/status/GameStatusCfg.h"
#include "game/world/tables/ChapterCfg.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/tables/ItemCfg.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/tables/SurveyCfg.h"

namespace kesh {

namespace {
template <class Table>
std::unique_ptr<IConfig> MakeEditable() {
    return std::make_unique<Table>();
}

// A text table loads its file when made (the engine's content must be up).
template <const char* path>
std::unique_ptr<IConfig> MakeTextTable() {
    return std::make_unique<LocalizationCfg>(path);
}
// Named arrays, because a string literal cannot be a template argument; each path thus gives
// MakeTextTable a separate function.
constexpr char englishTexts[] = "Config/localization_en";
constexpr char chineseTexts[] = "Config/localization_zh";
}  // namespace

const std::vector<EditableTable>& EditableTables() {
    // Built once, on the first call, and never changed, so the row pointers FindEditableTable
    // returns stay valid.
    static const std::vector<EditableTable> tables{
        {"diary", &MakeEditable<DiaryCfg>},
        {"ChapterB", &MakeEditable<ChapterBoyCfg>},
        {"ChapterG", &MakeEditable<ChapterGirlCfg>},
        {"item", &MakeEditable<ItemCfg>},
        {"survey", &MakeEditable<SurveyCfg>},
        {"minigame", &MakeEditable<MiniGameCfg>},
        {"gameStatus", &MakeEditable<GameStatusCfg>},
        {"achievement", &MakeEditable<AchievementCfg>},
        {"language", &MakeEditable<LanguageCfg>},
        {"localization_en", &MakeTextTable<englishTexts>},
        {"localization_zh", &MakeTextTable<chineseTexts>},
    };
    return tables;
}

const EditableTable* FindEditableTable(const std::string& name) {
    // The match is exact, case included: "ChapterB" finds a row, "chapterb" gives null.
    for (const EditableTable& table : EditableTables())
        if (table.name == name) return &table;
    return nullptr;
}

}  // namespace kesh
