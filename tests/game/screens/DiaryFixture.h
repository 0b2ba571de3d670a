#pragma once
// The diary's tests: the screens' root object, the boy in the first chapter with the entries of
// its three years, and a skeleton of every animation the diary figures play (each lasts 0.3 s,
// the page turns 0.5 s) with the skins "B" and "G".

#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "game/screens/UI_Coin.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {

inline std::string DiarySkeleton() {
    std::string anims;
    for (const char* name : {"loop1", "act-DiaryTips", "loop2", "loop3", "act-DiaryTips2", "act-DiaryTips1", "init", "hide", "act-open",
                             "loop-open", "act-close"})
        anims += std::string(anims.empty() ? "" : ",") + "\"" + name + "\": {\"duration\": 0.3}";
    anims += R"(, "Phone/act-next": {"duration": 0.5}, "Phone/act-previous": {"duration": 0.5})";
    return R"({"bones": [{"name": "root"}], "skins": [{"name": "default", "attachments": {}}, {"name": "B", "attachments": {}},
        {"name": "G", "attachments": {}}], "animations": {)" +
           anims + "}}";
}

class DiaryTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Skeletons/Diary.skeleton.json", DiarySkeleton());
        // The game mode switches without screens.
        WorldServices::BindModeScreens(nullptr);
        SetCharacter(Gender::boy, "C1-S1-B");
        for (const char* id : {"1908B-1", "1909B-1", "1910B-1"}) Diary().AddDiary(id, "", Gender::boy, DiaryType::None);
    }

    static DiarySaveManager& Diary() { return DiarySaveManager::Instance(); }
    static void SetCharacter(Gender gender, const std::string& chapter) {
        WindowsLevelManager::Instance().SaveChapter(chapter);
        WindowsLevelManager::Instance().Data()->gender = gender;
    }
    // A world skeleton of the diary's animations on a new inactive object.
    static GameObject* SkeletonObject(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<WorldSkeleton>()->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Diary");
        return go;
    }
    static std::string Anim(GameObject* go) {
        skeleton::AnimationState* state = nullptr;
        if (auto* world = go->GetComponent<WorldSkeleton>()) state = world->state();
        if (auto* ui = go->GetComponent<SkeletonGraphic>()) state = ui->state();
        skeleton::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }
};

}  // namespace kesh::test
