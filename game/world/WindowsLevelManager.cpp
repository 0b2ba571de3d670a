/*
 * Keeps the player's chapter and the year statuses of both characters, and converts them to and
 * from the saved JSON. Changes go into the LeveData record, which the save picks up once it is
 * marked dirty. Unlocking a year can also post events, first a general one and then those for that
 * year. Without a record, reads fall back to defaults and writes do nothing.
 */
#include "game/world/WindowsLevelManager.h"

#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"

namespace kesh {

namespace {

// JSON object keys are strings, so the year 3 is written as "3" and ReadYears turns it back into a
// number.
SaveJson YearsJson(const nlohmann::ordered_map<int, int>& years) {
    SaveJson j = SaveJson::object();
    for (const auto& [year, status] : years) j[std::to_string(year)] = status;
    return j;
}

// A missing or null member leaves the map as it was. Entries are added to what it already holds,
// and a key that does not start with a number makes std::stoi throw.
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
    j["gender"] = static_cast<int>(d.gender);
    j["yearStatusDatasB"] = YearsJson(d.yearStatusDatasB);
    j["yearStatusDatasG"] = YearsJson(d.yearStatusDatasG);
}

// The key names have to match those in to_json, or the saved value is not found again.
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
    // "C3-S1-B" gives 3; an id shorter than two characters or without a digit in second place
    // gives 0.
    data->currentChapterIndex = chapter.size() > 1 && chapter[1] >= '0' && chapter[1] <= '9' ? chapter[1] - '0' : 0;
    SetDirty();
}

// With "C3-S1-B" stored, asking for the girl finds no "G" and builds "C3-S1-G" from the stored
// number.
std::string WindowsLevelManager::GetChapterByGender(Gender gender) const {
    std::optional<std::string> chapter = SaveChapter();
    const char* letter = gender == Gender::girl ? "G" : "B";
    if (chapter && chapter->find(letter) != std::string::npos) return *chapter;
    int index = Data() ? Data()->currentChapterIndex : 0;
    return "C" + std::to_string(index) + "-S1-" + letter;
}

// A result of 0 stands both for a year that was never stored and for one stored as 0.
int WindowsLevelManager::GetLevelStatus(Gender gender, int year) const {
    const LeveData* data = Data();
    if (!data) return 0;
    const auto& years = gender == Gender::girl ? data->yearStatusDatasG : data->yearStatusDatasB;
    auto it = years.find(year);
    return it == years.end() ? 0 : it->second;
}

// An unchanged value returns early, so no event is posted twice for it. With changeNow false the
// value is stored, but nothing is announced or marked dirty here.
void WindowsLevelManager::UnLockLevel(int year, int value, bool changeNow) {
    LeveData* data = Data();
    if (!data || value == GetLevelStatus(year)) return;
    (data->gender == Gender::girl ? data->yearStatusDatasG : data->yearStatusDatasB)[year] = value;
    if (!changeNow) return;
    DataChanged();
    IdDataChanged(year);
}

void WindowsLevelManager::DataChanged() {
    GameEventCenter::PostEvent(EventId::LevelUnLock);
    SetDirty();
}

void WindowsLevelManager::IdDataChanged(int year) {
    GameEventCenter::PostEvent(EventId::LevelIdUnLock, year);
    // Config listeners get the year as text, while the event above carries it as a number.
    GameEventCenter::PostConfigEvent(EventId::LevelIdUnLock, std::to_string(year));
    KeshEventCenter::PostEvent("SaveDataChenged");
}

}  // namespace kesh
