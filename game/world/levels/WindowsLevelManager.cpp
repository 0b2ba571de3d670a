/*
 * Keeps the saved level position of both characters and adds year buttons to the level strip. The
 * two JSON functions write and read the record, which the members reach through Data(), doing
 * nothing or giving a fallback when it is absent. To add a year, GetBtnIndex picks its place,
 * SpawnLevelButton puts it in the shared LevelScrollData list and on a bound strip, and
 * UnLockLevel records and announces it. The status has to be recorded before a strip index is
 * saved, because SaveSliderIndex limits the index by the number of open years.
 */
#include "game/world/levels/WindowsLevelManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

SaveJson YearsJson(const nlohmann::ordered_map<int, int>& years) {
    SaveJson j = SaveJson::object();
    // JSON object keys are text, so the year is written as a string and ReadYears parses it back.
    for (const auto& [year, status] : years) j[std::to_string(year)] = status;
    return j;
}

// A missing or null member leaves `out` as it is. Entries read are merged into `out`, replacing
// those of the same year. A key that does not start with a number makes std::stoi throw.
void ReadYears(const SaveJson& j, const char* name, nlohmann::ordered_map<int, int>& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw std::invalid_argument(std::string(name) + " must be a JSON object");
    for (auto y = it->begin(); y != it->end(); ++y) out[std::stoi(y.key())] = y.value().get<int>();
}

}  // namespace

void to_json(SaveJson& j, const LeveData& d) {
    j = SaveJson::object();
    j["currentChapter"] = OptionalJson(d.currentChapter);
    j["currentChapterIndex"] = d.currentChapterIndex;
    j["currentSliderIndexB"] = d.currentSliderIndexB;
    j["currentSliderIndexG"] = d.currentSliderIndexG;
    // The enumeration's number goes into the save, so renumbering Gender would change the meaning
    // of existing saves.
    j["gender"] = static_cast<int>(d.gender);
    j["yearStatusDatasB"] = YearsJson(d.yearStatusDatasB);
    j["yearStatusDatasG"] = YearsJson(d.yearStatusDatasG);
}

void from_json(const SaveJson& j, LeveData& d) {
    ReadMember(j, "currentChapter", d.currentChapter);
    ReadMember(j, "currentChapterIndex", d.currentChapterIndex);
    ReadMember(j, "currentSliderIndexB", d.currentSliderIndexB);
    ReadMember(j, "currentSliderIndexG", d.currentSliderIndexG);
    int gender = 0;
    ReadMember(j, "gender", gender);
    d.gender = static_cast<Gender>(gender);
    ReadYears(j, "yearStatusDatasB", d.yearStatusDatasB);
    ReadYears(j, "yearStatusDatasG", d.yearStatusDatasG);
}

void WindowsLevelManager::SaveChapter(const std::string& chapter) {
    LeveData* data = Data();
    if (!data) return;
    data->currentChapter = chapter;
    // "C3-S1-B" gives 3; an id without a digit in second place gives 0. It is stored along with
    // the chapter because GetChapterByGender builds the other character's id from it.
    data->currentChapterIndex = chapter.size() > 1 && chapter[1] >= '0' && chapter[1] <= '9' ? chapter[1] - '0' : 0;
    SetDirty();
}

std::string WindowsLevelManager::GetChapterByGender(Gender gender) const {
    std::optional<std::string> chapter = SaveChapter();
    const char* letter = gender == Gender::girl ? "G" : "B";
    // The letter in the id tells whose chapter it is. With "C2-S3-B" stored, boy gets that id back
    // and girl gets "C2-S1-G".
    if (chapter && chapter->find(letter) != std::string::npos) return *chapter;
    int index = Data() ? Data()->currentChapterIndex : 0;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "C" + std::string here.
    std::string name = "C";
    name += std::to_string(index);
    name += "-S1-";
    name += letter;
    return name;
}

int WindowsLevelManager::GetLevelStatus(Gender gender, int year) const {
    const LeveData* data = Data();
    if (!data) return 0;
    const auto& years = gender == Gender::girl ? data->yearStatusDatasG : data->yearStatusDatasB;
    // Looked up with find, so asking about a year adds no entry; an unlisted year reads as 0, the
    // same as locked.
    auto it = years.find(year);
    return it == years.end() ? 0 : it->second;
}

void WindowsLevelManager::UnLockLevel(int year, int value, bool changeNow) {
    LeveData* data = Data();
    // An unchanged status ends here with no event. Since an unlisted year reads as 0, writing 0 to
    // it adds nothing.
    if (!data || value == GetLevelStatus(year)) return;
    (data->gender == Gender::girl ? data->yearStatusDatasG : data->yearStatusDatasB)[year] = value;
    // Without changeNow the status is stored, but the caller has to post the events and mark the
    // data dirty.
    if (!changeNow) return;
    DataChanged();
    IdDataChanged(year);
}

std::shared_ptr<const ChapterVO> WindowsLevelManager::AnalysisChapter(const std::string& chapter, Gender gender) {
    return gender == Gender::girl ? ChapterGirlCfg::Instance().GetData(chapter) : ChapterBoyCfg::Instance().GetData(chapter);
}

int WindowsLevelManager::SaveSliderIndex() const {
    const LeveData* data = Data();
    if (!data) return 0;
    return data->gender == Gender::girl ? data->currentSliderIndexG : data->currentSliderIndexB;
}

void WindowsLevelManager::SaveSliderIndex(int value) {
    LeveData* data = Data();
    if (!data) return;
    if (data->gender == Gender::boy) {
        int a = GetUnLockYearCounts(Gender::boy);
        // With 3 open years, 5 is stored as 2 and 1 stays 1.
        data->currentSliderIndexB = value < a ? value : a - 1;
    } else {
        int a = GetUnLockYearCounts(Gender::girl);
        data->currentSliderIndexG = value < a ? value : a - 1;
        if (a == 1 && data->currentChapterIndex == 1) data->currentSliderIndexB = 1;
    }
    GameEventCenter::PostEvent(EventId::LevelChange);
    SetDirty();
}

// Goes through GetChapterByGender, so it can also count for the character not being played. A year
// open both in the table and by status counts once; a chapter the table lacks gives 0.
int WindowsLevelManager::GetUnLockYearCounts(Gender gender) const {
    std::shared_ptr<const ChapterVO> chapter = AnalysisChapter(GetChapterByGender(gender), gender);
    if (!chapter) return 0;
    return static_cast<int>(std::count_if(chapter->levelVO.begin(), chapter->levelVO.end(),
                                          [&](const LevelVO& level) { return level.IsUnlock || IsUnlock(gender, level.year); }));
}

void WindowsLevelManager::ResetSaveSliderIndexToZero() {
    LeveData* data = Data();
    if (!data) return;
    // Both are written directly: SaveSliderIndex handles just the current character and would turn
    // 0 into -1 when no year is open.
    data->currentSliderIndexB = 0;
    data->currentSliderIndexG = 0;
    GameEventCenter::PostEvent(EventId::LevelChange);
    SetDirty();
}

// Unlike GetChapterByGender, this does not fall back to part 1: with no stored chapter the result
// is null, and the year-adding helpers then add nothing.
std::shared_ptr<const ChapterVO> WindowsLevelManager::CurrentChapterVO() const {
    std::optional<std::string> chapter = SaveChapter();
    return chapter ? AnalysisChapter(*chapter, CurrentGender()) : nullptr;
}

// Relies on the list being in ascending year order, as it stops at the first later year. With 1990
// and 1995 on the strip, 1992 gives 1, 1990 gives -1 and 2000 gives 2.
int WindowsLevelManager::GetBtnIndex(int year) const {
    const auto& buttons = LevelScrollData::Instance().bLst;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (buttons[i]->levelData.year == year) return -1;
        if (buttons[i]->levelData.year > year) return static_cast<int>(i);
    }
    return static_cast<int>(buttons.size());
}

int WindowsLevelManager::SpawnLevelButton(int index, const LevelVO& level) {
    // Insert would clamp -1 to 0, so callers must rule out a year already present. The strip gets
    // the position actually used.
    int at = LevelScrollData::Instance().Insert(index, level);
    if (ILevelStrip* strip = WorldServices::Strip()) strip->SpawnLevelButton(at, level);
    return at;
}

bool WindowsLevelManager::AddYear(const LevelVO& level) {
    int index = GetBtnIndex(level.year);
    if (index < 0) return false;
    // Read before the insertion, which would already shift the result. With 1990, 1992 and 1995 on
    // the strip and 1992 centred, b is 1; adding 1991 at index 1 makes the saved index 2. With
    // 1990 centred it stays 0.
    int b = LevelScrollData::Instance().CurIndex();
    SpawnLevelButton(index, level);
    // Counted first, so that the index below is not clamped short of the new year.
    UnLockLevel(level.year, 1, true);
    if (b >= 0 && b >= index) {
        // The centred button moved one place on: keep it centred.
        SaveSliderIndex(b + 1);
        if (ILevelStrip* strip = WorldServices::Strip()) strip->ScrollIndexImmediately(b + 1);
    }
    return true;
}

// The first entry of that name decides; false means either no such level or a year already on the
// strip.
bool WindowsLevelManager::UnLockYear(const std::string& levelName) {
    std::shared_ptr<const ChapterVO> chapter = CurrentChapterVO();
    if (!chapter) return false;
    for (const LevelVO& level : chapter->levelVO)
        if (level.levelName == levelName) return AddYear(level);
    return false;
}

void WindowsLevelManager::UnLockAllYear() {
    std::shared_ptr<const ChapterVO> chapter = CurrentChapterVO();
    if (!chapter) return;
    for (const LevelVO& level : chapter->levelVO)
        if (!LevelScrollData::Instance().HasYear(level.year)) AddYear(level);
}

bool WindowsLevelManager::UnLockNextYear() {
    std::shared_ptr<const ChapterVO> chapter = CurrentChapterVO();
    // The conditional yields a temporary list, which the reference keeps alive to the end of the
    // method.
    const auto& years = chapter ? chapter->levelVO : std::vector<LevelVO>{};
    auto& strip = LevelScrollData::Instance();
    // Stays 0, the chapter's first entry, when no button is centred or its year is not in the
    // chapter. "Next" follows the table's order.
    int index = 0;
    if (std::shared_ptr<LevelScrollData::Button> cur = strip.curBtn.lock())
        for (size_t i = 0; i < years.size(); ++i)
            if (years[i].year == cur->levelData.year) index = static_cast<int>(i) + 1;
    if (index >= static_cast<int>(years.size())) {
        Debug::Log("开启下一年失败 无下一年份！");
        return false;
    }
    const LevelVO& next = years[index];
    if (strip.HasYear(next.year)) {
        Debug::Log("下一年已解锁！");
        return false;
    }
    Debug::Log("开启下一年：" + std::to_string(next.year));
    // In year order on the strip: never past the end of the list.
    SpawnLevelButton(GetBtnIndex(next.year), next);
    UnLockLevel(next.year, 1, true);
    return true;
}

bool WindowsLevelManager::UnlockLastYear() {
    std::shared_ptr<const ChapterVO> chapter = CurrentChapterVO();
    const auto& years = chapter ? chapter->levelVO : std::vector<LevelVO>{};
    auto& strip = LevelScrollData::Instance();
    int index = -1;
    for (const auto& button : strip.bLst) {
        if (!button) continue;
        for (size_t i = 0; i < years.size(); ++i)
            if (years[i].year == button->levelData.year) index = static_cast<int>(i) - 1;
    }
    // -1 means that no button matched or that the match is the chapter's first entry, which has
    // none before it.
    if (index < 0) {
        Debug::Log("开启前一年失败！ 无前一年！");
        return false;
    }
    const LevelVO& last = years[index];
    if (strip.HasYear(last.year)) {
        Debug::Log("前一年已解锁！");
        return false;
    }
    Debug::Log("开启前一年：" + std::to_string(last.year));
    SpawnLevelButton(GetBtnIndex(last.year), last);
    UnLockLevel(last.year, 1, true);
    if (ILevelStrip* s = WorldServices::Strip()) s->ScrollIndexImmediately(SaveSliderIndex());
    return true;
}

void WindowsLevelManager::DataChanged() {
    GameEventCenter::PostEvent(EventId::LevelUnLock);
    SetDirty();
}

void WindowsLevelManager::IdDataChanged(int year) {
    // The same unlock is announced with the year as a number, with the year as text, and by a
    // named event without it.
    GameEventCenter::PostEvent(EventId::LevelIdUnLock, year);
    GameEventCenter::PostConfigEvent(EventId::LevelIdUnLock, std::to_string(year));
    KeshEventCenter::PostEvent("SaveDataChenged");
}

}  // namespace kesh
