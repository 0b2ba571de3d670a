#pragma once
// Achievements: the table of ids and texts ("Config/achievement"), the progress store in the
// settings file (percent per id under "EAchieve_" + id, 100 = unlocked), the optional social
// platform adapter, and SocialManager, the one entry for reading and changing progress. The game
// installs no adapter, so progress is local only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/tables/CSVConfig.h"

namespace kesh {

enum class AchievementType { Normal = 1, Hide = 2 };

class AchievementVO {
public:
    std::string id;
    // Localisation ids.
    std::string title;
    std::string lockDesc;
    std::string unlockDesc;
    AchievementType type = AchievementType::Normal;
    // A plain description for the editor's id lists.
    std::string nameDesc;
    KESH_TABLE_FIELDS(AchievementVO, TableField("id", &AchievementVO::id), TableField("title", &AchievementVO::title),
                      TableField("lockDesc", &AchievementVO::lockDesc), TableField("unlockDesc", &AchievementVO::unlockDesc),
                      TableField("type", &AchievementVO::type), TableField("nameDesc", &AchievementVO::nameDesc))
};

class AchievementCfg : public CSVConfig<AchievementVO, AchievementCfg> {
public:
    AchievementCfg() : CSVConfig("Config/achievement") {}

protected:
    AchievementVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const AchievementVO& record) const override {
        item.displayName = record.id + "(" + record.title + ")";
    }
};

// The progress store: a float percent per id in the global save store, 0 when absent.
class AchievementBridge {
public:
    static std::string GetAchievementSaveKey(const std::string& id) { return "EAchieve_" + id; }
    float Internal_GetAchieveProgress(const std::string& id) const;
    // Stores at most 100.
    void Internal_SetAchieveProgress(const std::string& id, float percent);
};

// A social platform's achievements. The adapter calls InitFinishCallBack when its start-up is done.
class BaseSocialPlatform {
public:
    virtual ~BaseSocialPlatform() = default;

    void Init(std::function<void()> initFinish);
    void ShowAchievementProgress(const std::string& id, uint32_t current, uint32_t maximum) {
        OnShowAchProgressImplement(id, current, maximum);
    }
    void UnlockAchievement(const std::string& id) { OnUnlockAchievementImplement(id); }
    void ResetAchievement(const std::string& id) { OnCleanAchievementImplement(id); }
    void InitFinishCallBack();

protected:
    virtual void OnInitHandle() {}
    virtual void OnShowAchProgressImplement(const std::string& id, uint32_t current, uint32_t maximum) = 0;
    virtual void OnUnlockAchievementImplement(const std::string& id) = 0;
    virtual void OnCleanAchievementImplement(const std::string& id) = 0;

private:
    std::function<void()> _initFinish;
};

class SocialManager {
public:
    SocialManager() = delete;

    static Event<void(std::string, uint32_t, uint32_t)>& On_AchievementProgressHandle() { return S().On_AchievementProgressHandle; }
    static Event<void(std::string)>& On_AchievementUnlockHandle() { return S().On_AchievementUnlockHandle; }
    static Event<void()>& On_AchievementResetHandle() { return S().On_AchievementResetHandle; }

    // Installs the adapter and starts it; without one only logs and works on the local store.
    static void Init(std::shared_ptr<BaseSocialPlatform> platform, std::function<void()> initFinish = nullptr);

    static bool IsAchievementUnlocked(const std::string& id);
    static float GetAchieveProgress(const std::string& id);
    static void SetAchieveProgress(const std::string& id, float percent);
    // Counted progress; with `add` the stored share of `total` is added to `current` first.
    static void ReportAchievementProgress(const std::string& id, uint32_t current, uint32_t total, bool add);
    static void ReportAchievementProgress(const std::string& id, float percent, bool add);
    static void ShowAchievementProgress(const std::string& id, uint32_t current, uint32_t maximum);
    // Stores 100 and raises the unlock event, whether or not the id was unlocked before.
    static void UnlockAchievement(const std::string& id);
    static void CleanAchievement(const std::string& id);
    // Every row of the table back to 0, then the reset event once.
    static void ResetAllAchievement();

    static BaseSocialPlatform* ActivePlatform() { return S()._socialPlatform.get(); }
    static AchievementBridge& Bridge() { return S()._achievementBridge; }

    // Binds the room's achievement seam (the scene's unlock action) to this manager.
    static void Internal_BindWorld();

    // The run's adapter, callback and listeners; each run starts with none.
    struct RunData {
        std::shared_ptr<BaseSocialPlatform> _socialPlatform;
        AchievementBridge _achievementBridge;
        std::function<void()> _initFinish;
        Event<void(std::string, uint32_t, uint32_t)> On_AchievementProgressHandle;
        Event<void(std::string)> On_AchievementUnlockHandle;
        Event<void()> On_AchievementResetHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    static RunData& S() { return Run(); }
    static void OnPlatformInitFinish();
};

}  // namespace kesh

KESH_ENUM_ENTRIES(kesh::AchievementType, {"Normal", 1}, {"Hide", 2})
