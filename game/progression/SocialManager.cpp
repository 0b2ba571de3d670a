/*
 * Turns reports of achievement progress into a stored percent, platform calls and events. A
 * counted report becomes a percent, and a percent report either stores its value or, from 100 up,
 * takes the unlock path. The stored percent alone decides whether an id counts as unlocked.
 * Platform, callback and events live in the run's shared RunData; with no platform just the
 * platform calls fall away, while storing and events work the same.
 */
#include "game/progression/SocialManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/WorldServices.h"

namespace kesh {

AchievementVO AchievementCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    AchievementVO row{line.GetString("id"),
                      line.GetString("title"),
                      line.GetString("lockDesc"),
                      line.GetString("unlockDesc"),
                      static_cast<AchievementType>(line.GetInt("type")),
                      line.GetString("nameDesc")};
    // The id is also the row's key, so a lookup by achievement id finds the row.
    key = row.id;
    return row;
}

float AchievementBridge::Internal_GetAchieveProgress(const std::string& id) const {
    return Keshgame::SaveDataManager::Global().GetFloat(GetAchievementSaveKey(id), 0);
}

void AchievementBridge::Internal_SetAchieveProgress(const std::string& id, float percent) {
    // Just the upper end is bounded: 130 is stored as 100, a negative percent as given.
    Keshgame::SaveDataManager::Global().SetFloat(GetAchievementSaveKey(id), std::min(percent, 100.0f));
}

void BaseSocialPlatform::Init(std::function<void()> initFinish) {
    _initFinish = std::move(initFinish);
    OnInitHandle();
}

void BaseSocialPlatform::InitFinishCallBack() {
    if (_initFinish) _initFinish();
}

// ---- SocialManager ----------------------------------------------------------------------------------

void SocialManager::Init(std::shared_ptr<BaseSocialPlatform> platform, std::function<void()> initFinish) {
    RunData& s = S();
    s._socialPlatform = std::move(platform);
    // Set before the platform starts, because an adapter may finish inside its own Init and
    // OnPlatformInitFinish takes the callback from here.
    s._initFinish = std::move(initFinish);
    if (!s._socialPlatform) {
        Debug::Log("未实现SocialPlatform！");
        return;
    }
    s._socialPlatform->Init(&SocialManager::OnPlatformInitFinish);
}

void SocialManager::OnPlatformInitFinish() {
    RunData& s = S();
    // The platform learns of every unlock made while it was away.
    if (s._socialPlatform)
        for (const auto& row : *AchievementCfg::Instance().ConfigList())
            if (IsAchievementUnlocked(row->id)) s._socialPlatform->UnlockAchievement(row->id);
    // Taken out and cleared before the call, so a second finish report runs nothing, and a
    // callback that calls Init again does not lose the new callback it stores.
    std::function<void()> finish = std::move(s._initFinish);
    s._initFinish = nullptr;
    if (finish) finish();
}

bool SocialManager::IsAchievementUnlocked(const std::string& id) { return GetAchieveProgress(id) >= 100; }

float SocialManager::GetAchieveProgress(const std::string& id) { return Bridge().Internal_GetAchieveProgress(id); }

void SocialManager::SetAchieveProgress(const std::string& id, float percent) { Bridge().Internal_SetAchieveProgress(id, percent); }

void SocialManager::ReportAchievementProgress(const std::string& id, uint32_t current, uint32_t total, bool add) {
    // Turns the stored percent back into a count, rounded up. With 25 stored, a total of 4 and a
    // current of 1: 25 * 4 / 100 = 1, so current becomes 2 and 50 percent is reported below.
    if (add) current += static_cast<uint32_t>(std::ceil(GetAchieveProgress(id) * static_cast<float>(total) / 100.0f));
    ShowAchievementProgress(id, current, total);
    // A total of 0 counts as no progress rather than a division by zero.
    float percent = total == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total) * 100.0f;
    // Passes false because current already holds the stored share; adding again would count it
    // twice.
    ReportAchievementProgress(id, percent, false);
}

void SocialManager::ReportAchievementProgress(const std::string& id, float percent, bool add) {
    float stored = GetAchieveProgress(id);
    // An unlocked id ignores later reports, so they neither lower it nor raise the unlock event
    // again.
    if (stored >= 100) return;
    // Without add the value replaces the stored one, even a higher one: 40 after 60 leaves 40.
    float value = add ? stored + percent : percent;
    if (value >= 100)
        UnlockAchievement(id);
    else
        SetAchieveProgress(id, value);
}

void SocialManager::ShowAchievementProgress(const std::string& id, uint32_t current, uint32_t maximum) {
    if (BaseSocialPlatform* platform = ActivePlatform()) platform->ShowAchievementProgress(id, current, maximum);
    On_AchievementProgressHandle()(id, current, maximum);
}

void SocialManager::UnlockAchievement(const std::string& id) {
    // Stored first, so listeners of the unlock event already read the id as unlocked.
    SetAchieveProgress(id, 100);
    if (BaseSocialPlatform* platform = ActivePlatform()) platform->UnlockAchievement(id);
    On_AchievementUnlockHandle()(id);
}

void SocialManager::CleanAchievement(const std::string& id) {
    SetAchieveProgress(id, 0);
    if (BaseSocialPlatform* platform = ActivePlatform()) platform->ResetAchievement(id);
}

void SocialManager::ResetAllAchievement() {
    // Goes by the table, so progress saved under an id that has no row is kept.
    for (const auto& row : *AchievementCfg::Instance().ConfigList()) CleanAchievement(row->id);
    On_AchievementResetHandle()();
}

namespace {

class WorldAchievements : public IAchievements {
public:
    bool IsAchievementUnlocked(const std::string& id) const override { return SocialManager::IsAchievementUnlocked(id); }
    void UnlockAchievement(const std::string& id) override { SocialManager::UnlockAchievement(id); }
};

}  // namespace

void SocialManager::Internal_BindWorld() { WorldServices::BindAchievements(std::make_unique<WorldAchievements>()); }

}  // namespace kesh
