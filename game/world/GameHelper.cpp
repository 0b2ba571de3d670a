/*
 * Supplies the choices and labels for picking a saved status by kind, id and value. Ids come from
 * the configuration table of the kind. Values come from the row's own status names where the kind
 * has them, otherwise from the names of an enum. Both label lookups use the kind's number as an
 * index.
 */
#include "game/world/GameHelper.h"

#include <array>
#include <optional>
#include <set>

#include "game/world/status/GameStatusCfg.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/tables/ItemCfg.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/tables/SurveyCfg.h"

namespace kesh {

namespace {

// Labels by kind value; kinds past the end have none.
constexpr std::array<const char*, 17> idTexts{"游戏状态ID", "信封ID",   "日记ID",       "",           "收集ID", "调查点ID",
                                              "碎片ID",     "碎片ID",   "道具ID",       "道具ID",     "",       "",
                                              "",           "小游戏ID", "小游戏窗口ID", "日记窗口ID", "年份ID"};
// Positions must match the kind values, so the empty strings hold the places of kinds without a
// label.
constexpr std::array<const char*, 15> conditionTexts{
    "游戏状态", "日记改变状态",   "日记改变状态",  "", "收集状态", "调查窗口状态", "收集状态", "", "道具获得状态", "道具使用状态", "", "",
    "",         "小游戏解锁状态", "小游戏窗口状态"};

template <size_t N>
std::string Label(const std::array<const char*, N>& labels, SaveType type) {
    // A negative kind would turn into a huge unsigned index, so the one comparison rejects it as
    // well.
    auto index = static_cast<size_t>(type);
    return index < N ? labels[index] : std::string();
}

// The first `count` characters of UTF-8 text.
std::string Prefix(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t chars = 0; end < text.size() && chars < count; ++chars) {
        // Bytes of the form 10xxxxxx continue a character and are taken along with its first byte,
        // so no character is cut in half. Two characters of \"日记A\" are its first 6 bytes.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

// One entry per diary (the first five characters of a page's label), or the pages when none.
std::vector<PopUpDataCollection> DiariesOfPages(const std::vector<PopUpDataCollection>& pages) {
    std::vector<PopUpDataCollection> diaries;
    // The set only detects repeats; the result keeps the order in which the diaries first appear.
    // Pages labelled 12345a and 12345b give the single entry 12345.
    std::set<std::string> seen;
    for (const PopUpDataCollection& page : pages) {
        std::string diary = Prefix(page.guiLabel, 5);
        if (seen.insert(diary).second) diaries.push_back({diary, diary});
    }
    return diaries.empty() ? pages : diaries;
}

template <class E>
std::vector<PopUpDataCollection> NamesOf() {
    std::vector<std::string> names;
    for (const auto& entry : EnumNames<E>::Entries()) names.push_back(entry.first);
    return ConfigUtil::GetConfigDropdownList(names);
}

// A missing or empty list falls back to the general condition names. Otherwise UnDone goes in
// front: a row with A and B offers UnDone, A, B, so the row's own names start at position 1.
std::vector<PopUpDataCollection> StatusNames(const std::optional<std::vector<std::string>>& statusArr) {
    if (!statusArr || statusArr->empty()) return NamesOf<StatusCondition>();
    std::vector<std::string> names{"UnDone"};
    names.insert(names.end(), statusArr->begin(), statusArr->end());
    return ConfigUtil::GetConfigDropdownList(names);
}

}  // namespace

// Kinds that differ only in what is tracked, such as getting and using an item, share one table. A
// kind without a table gives an empty list.
std::vector<PopUpDataCollection> GameHelper::GetIdSelectionListForSaveType(SaveType type) {
    switch (type) {
        case SaveType::GameStatus:
            return GameStatusCfg::Instance().SelectionIdList();
        case SaveType::Diary:
            return DiaryCfg::Instance().SelectionIdList();
        case SaveType::DiaryWindow:
            return DiariesOfPages(DiaryCfg::Instance().SelectionIdList());
        case SaveType::Survey:
            return SurveyCfg::Instance().SelectionIdList();
        case SaveType::PropItemGet:
        case SaveType::PropItemUse:
        case SaveType::PropItem:
            return PropItemCfg::Instance().SelectionIdList();
        case SaveType::MiniGame:
        case SaveType::MiniGameWindow:
            return MiniGameCfg::Instance().SelectionIdList();
        default:
            return {};
    }
}

// The id matters only for game statuses, diaries and mini-games, whose rows can name their own
// statuses; the other kinds ignore it.
std::vector<PopUpDataCollection> GameHelper::GetValueSelectionListForSaveType(SaveType type, const std::string& id) {
    switch (type) {
        case SaveType::GameStatus:
            return StatusNames(GameStatusCfg::GetExpectArr(id));
        case SaveType::Diary:
            return StatusNames(DiaryCfg::GetExpectArr(id));
        case SaveType::MiniGame:
            return StatusNames(MiniGameCfg::GetExpectArr(id));
        case SaveType::Survey:
            return NamesOf<SurveyCondition>();
        case SaveType::MiniGameWindow:
            return NamesOf<MiniGameWindowCondition>();
        case SaveType::DiaryWindow:
            return NamesOf<DiaryWindowCondition>();
        default:
            return NamesOf<StatusCondition>();
    }
}

std::string GameHelper::GetIdTextForSaveType(SaveType type) { return Label(idTexts, type); }
std::string GameHelper::GetConditionTextForSaveType(SaveType type) { return Label(conditionTexts, type); }

// Returns the direct children in sibling order, without going deeper; a null parent gives an empty
// list.
std::vector<Transform*> GameHelper::GetAllChilds(const Transform* parent) {
    std::vector<Transform*> children;
    if (!parent) return children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    return children;
}

}  // namespace kesh
