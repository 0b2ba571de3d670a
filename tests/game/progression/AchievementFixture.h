#pragma once
// The world's fixture with a small achievement table and a journal of SocialManager's events;
// the achievement statics are forgotten after each test.

#include <string>
#include <vector>

#include "framework/data/SaveDataManager.h"
#include "game/screens/AchievementPop.h"
#include "game/progression/SocialManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {

// A world test (T) with the achievement table "1" .. `rows`.
template <class T>
class AchievementTestOf : public T {
protected:
    void SetUp() override {
        T::SetUp();
        WriteTable(rows);
        SocialManager::On_AchievementUnlockHandle().Add(
            Delegate<void(std::string)>(this, "unlock", [this](std::string id) { unlocked.push_back(id); }));
        SocialManager::On_AchievementResetHandle().Add(Delegate<void()>(this, "reset", [this] { ++resets; }));
    }
    void TearDown() override {
        AchievementPop::DestroyThis();
        T::TearDown();
    }

    // Rows "1" to `count`, each with its own texts.
    void WriteTable(int count) {
        std::string csv = "id,title,lockDesc,unlockDesc,type,nameDesc\n#编号,名称,未解锁,已解锁,类型,说明\n";
        for (int i = 1; i <= count; ++i) {
            std::string id = std::to_string(i);
            csv += id + ",T" + id + ",L" + id + ",U" + id + ",1,row " + id + "\n";
        }
        this->WriteContent("Resources/Config/achievement.csv", csv);
    }

    static Keshgame::BaseSaveData& Global() { return Keshgame::SaveDataManager::Global(); }

    int rows = 20;
    std::vector<std::string> unlocked;
    int resets = 0;
};

}  // namespace kesh::test
