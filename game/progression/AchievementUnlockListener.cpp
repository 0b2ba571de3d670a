/*
 * Turns stored counters and flags into achievement unlocks. A prop event raises the saved count
 * and tests the thresholds, while the check event tests the key sets. Both paths read the global
 * save data afresh and end in UnlockAchievement, so repeating a check is harmless.
 * ClickToGetAchievement feeds the second path by writing a flag and then posting the event.
 */
#include "game/progression/AchievementUnlockListener.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/data/SaveDataManager.h"
#include "game/progression/SocialManager.h"

namespace kesh {

namespace {

// The least saved prop count that earns the achievement id.
struct PropRule {
    int props;
    const char* id;
};
constexpr std::array<PropRule, 3> propRules = {{{10, "2"}, {50, "3"}, {100, "4"}}};

// An achievement id with the save keys that must be set together to earn it.
struct KeyRule {
    const char* id;
    std::vector<const char*> keys;
};
const std::vector<KeyRule>& KeyRules() {
    // Built on the first call and shared by the later ones.
    static const std::vector<KeyRule> rules = {
        {"14", {"09g_pumpkin", "18g_pumpkin", "24g_pumpkin", "29g_pumpkin"}},
        {"15", {"15b_lemon", "16b_lemon", "17b_lemon", "17b_lemon2", "18b_lemon", "18g_lemon"}},
        {"18", {"15g_witch", "17g_witch", "18g_witch"}},
        {"19", {"24g_gift", "27g_gift", "29g_gift", "30g_gift"}},
        {"20", {"52g_tv1", "52g_tv2", "53g_tv1", "53g_tv2", "53g_tv3"}},
    };
    return rules;
}

Keshgame::BaseSaveData& Global() { return Keshgame::SaveDataManager::Global(); }

}  // namespace

void AchievementUnlockListener::Init() {
    // The same handles serve removal and adding, so the removal finds what an earlier Init added.
    const EventHandle<std::string> onProp(&AchievementUnlockListener::OnPropItemGet);
    const EventHandle<> onCheck(&AchievementUnlockListener::OnCheckTargetAhievement);
    // The handlers are static: a second listener must not count each prop twice.
    GameEventCenter::RemoveListener(EventId::PropItemGet, onProp);
    KeshEventCenter::RemoveListener("CheckAchieve", onCheck);
    GameEventCenter::AddListener(EventId::PropItemGet, onProp);
    KeshEventCenter::AddListener("CheckAchieve", onCheck);
}

void AchievementUnlockListener::Check() {
    CheckProp();
    OnCheckTargetAhievement();
}

void AchievementUnlockListener::OnPropItemGet(std::string /*itemId*/) {
    // The count is stored before the check reads it back, so the tenth prop unlocks at ten and not
    // one pick-up later.
    Global().SetInt("PROPS", Global().GetInt("PROPS", 0) + 1);
    CheckProp();
}

void AchievementUnlockListener::CheckProp() {
    int props = Global().GetInt("PROPS", 0);
    // Thresholds are tested separately: a count of 57 asks for "2" and "3", which also catches up
    // on an unlock missed earlier.
    for (const PropRule& rule : propRules)
        if (props >= rule.props) UnlockAchievement(rule.id);
}

void AchievementUnlockListener::OnCheckTargetAhievement() {
    for (const KeyRule& rule : KeyRules()) {
        bool all = true;
        // A missing key reads 0 and fails the set, as does a value such as 2.
        for (const char* key : rule.keys) all = all && Global().GetInt(key, 0) == 1;
        if (all) UnlockAchievement(rule.id);
    }
}

void AchievementUnlockListener::UnlockAchievement(const std::string& id) {
    if (!SocialManager::IsAchievementUnlocked(id)) SocialManager::UnlockAchievement(id);
}

void ClickToGetAchievement::SetTag() {
    if (_busy || tagId.empty()) return;
    _busy = true;
    // The flag must be written before the event, since the rules read it from the save data.
    Keshgame::SaveDataManager::Global().SetInt(tagId, 1);
    KeshEventCenter::PostEvent("CheckAchieve");
    // Further clicks are ignored for one second. The name must match the method registered below.
    Invoke("NotBusy", 1);
}

}  // namespace kesh

KESH_TYPE(kesh::ClickToGetAchievement) {
    KESH_FIELDS(kesh::ClickToGetAchievement, tagId);
    t.Method("SetTag", &kesh::ClickToGetAchievement::SetTag).Method("NotBusy", &kesh::ClickToGetAchievement::NotBusy);
}
