#include "game/progression/GameController.h"

#include "framework/core/events/GameEventCenter.h"
#include "framework/data/SaveDataManager.h"
#include "game/screens/GuidingPop.h"
#include "game/screens/LevelPopups.h"
#include "game/screens/UI_Coin.h"
#include "game/screens/UI_HintForm.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/PropItemSaveManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace fixture {

// Writes its object's name into a journal when it is destroyed.
class DestroyOrderProbe : public kesh::MonoBehaviour {
    KESH_OBJECT(DestroyOrderProbe, kesh::MonoBehaviour)
public:
    std::vector<std::string>* journal = nullptr;
    void OnDestroy() override {
        if (journal) journal->push_back(gameObject()->name);
    }
};

}  // namespace fixture

KESH_TYPE(fixture::DestroyOrderProbe) {}

namespace kesh::test {
namespace {

class GameControllerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    }
};

TEST_F(GameControllerTest, TheChapterReadWritesNothingAndTheFirstChapterIsStoredOnlyWhenNoneIs) {
    auto& levels = WindowsLevelManager::Instance();
    levels.Data()->gender = Gender::girl;
    Keshgame::SaveDataManager::Default().SaveDataNow();
    // Nothing stored: the read gives none and leaves the data as it was.
    EXPECT_EQ(GameController::Instance().GetCurChapter(), nullptr);
    EXPECT_FALSE(levels.SaveChapter().has_value() && !levels.SaveChapter()->empty());
    EXPECT_EQ(levels.Data()->gender, Gender::girl);
    EXPECT_FALSE(levels.IsDirty());
    // The game's start stores the boy's first chapter.
    GameController::Instance().StoreFirstChapterIfNone();
    std::shared_ptr<const ChapterVO> chapter = GameController::Instance().GetCurChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->id, "C1-S1-B");
    EXPECT_EQ(levels.SaveChapter(), "C1-S1-B");
    EXPECT_EQ(levels.Data()->gender, Gender::boy);
    // A stored chapter of the girl comes from her table and is kept by the start.
    levels.SaveChapter("C1-S1-G");
    levels.Data()->gender = Gender::girl;
    GameController::Instance().StoreFirstChapterIfNone();
    chapter = GameController::Instance().GetCurChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->levelVO.front().levelName, "Level1908G");
    EXPECT_EQ(levels.SaveChapter(), "C1-S1-G");
}

// The run-time record asks the controller, so it reads the same chapter and nothing without the
// progression bound.
TEST_F(GameControllerTest, PlayerDataChapterVoIsTheControllersChapter) {
    auto& levels = WindowsLevelManager::Instance();
    EXPECT_EQ(PlayerData::Instance().ChapterVo(), nullptr) << "no chapter stored";
    levels.SaveChapter("C1-S1-G");
    levels.Data()->gender = Gender::girl;
    std::shared_ptr<const ChapterVO> chapter = PlayerData::Instance().ChapterVo();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->id, "C1-S1-G");
    EXPECT_EQ(chapter->levelVO.front().levelName, GameController::Instance().GetCurChapter()->levelVO.front().levelName);
    WorldServices::BindChapters(nullptr);
    EXPECT_EQ(PlayerData::Instance().ChapterVo(), nullptr);
}

// The screen manager's caches go first, then the hint forms, the guide, the bubble tips and the
// rooms' pop-ups, in that order.
TEST_F(GameControllerTest, CleanUICacheDestroysInOrder) {
    std::vector<std::string> journal;
    auto probe = [&journal](GameObject* go) { go->AddComponent<fixture::DestroyOrderProbe>()->journal = &journal; };
    auto single = [&]<class T>(const char* name, Ptr<T>& slot) {
        GameObject* go = GameObject::Create(name);
        slot = Ptr<T>(go->AddComponent<T>());
        probe(go);
    };
    single("HintForm01", UI_HintForm01::Run()._instance);
    single("HintForm02", UI_HintForm02::Run()._instance);
    single("Guiding", GuidingPop::Run()._instance);
    single("BubbleTip", BubbleTipPop::Run()._instance);
    LevelPopups::Run().registered.clear();  // template copies here, not the rooms' own pop-ups
    for (const char* name : {LevelPopups::Smoke64BPop, LevelPopups::Diary1908BPop}) {
        WriteContent(std::string("Resources/UI/") + name + ".json", R"({"root": {"name": ")" + std::string(name) + R"(", "rectTransform": {}}})");
        LevelPopups::Show(name, 10, 10);
        ASSERT_NE(LevelPopups::Shown(name), nullptr);
        probe(LevelPopups::Shown(name));
    }
    WriteContent("Resources/Windows/Cached.json", R"({"root": {"name": "Cached", "active": false, "rectTransform": {},
        "components": [{"type": "KeshWindow", "fields": {"modal": false}}]}})");
    GUIControl::OpenWindow("Cached");
    ASSERT_NE(GUIControl::GetWindow("Cached"), nullptr);
    probe(GUIControl::GetWindow("Cached")->gameObject());
    GUIControl::CloseWindow("Cached");
    StepSeconds(1);
    ASSERT_TRUE(journal.empty());

    GameController::Instance().CleanUICache();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Cached", "HintForm01", "HintForm02", "Guiding", "BubbleTip", "Diary1908BPop",
                                                 "Smoke64BPop"}));
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Diary1908BPop), nullptr);
}

TEST_F(GameControllerTest, ANewGameStartsIn1908WithNoCurrentLevelAndNoGameKept) {
    Keshgame::SaveDataManager::Global().SetBool("ContainsGame", true);
    PlayerData::Instance().CurLevel(LevelVO(1910, "", "Level1910B", true));
    Root()->CurrentLevel("C1-S1-B");
    GameController::Instance().SetNewGameData();
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
    EXPECT_EQ(PlayerData::Instance().levelVo.year, 1908);
    EXPECT_EQ(Root()->CurrentLevel(), "");
    EXPECT_FALSE(Keshgame::SaveDataManager::Global().GetBool("ContainsGame", true));
}

// The step to the next chapter: the leftovers go only when asked, the diary's pages hear of it and
// the coin loads the next chapter's scene; with the coin gone nothing is loaded.
TEST_F(GameControllerTest, TheNextChapterStepUsesUpLeftoversOnlyWhenAskedAndLoadsThroughTheCoin) {
    WriteContent("Scenes/LevelC1-S1-G.json", R"({"objects": [{"name": "Chapter"}]})");
    int heard = 0;
    GameEventCenter::AddListener(EventId::IntoNextChapter, EventHandle<>(this, "next", [&] { ++heard; }));
    auto& props = PropItemSaveManager::Instance();
    auto& diaries = DiarySaveManager::Instance();
    WindowsLevelManager::Instance().SaveChapter("C1-S1-B");
    struct Case {
        bool deleteData;
        bool withCoin;
    };
    const Case cases[] = {{false, true}, {true, true}, {true, false}};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "deleteData " << c.deleteData << " coin " << c.withCoin);
        // This case's own leftovers: a prop and an unread diary entry of this chapter.
        const std::string prop = "key" + std::to_string(i), diary = std::to_string(1908 + i) + "B";
        props.AddPropItem(prop);
        diaries.AddDiary(diary + "-1", "", Gender::boy, DiaryType::None);
        ASSERT_FALSE(diaries.IsAllReadDiary(Gender::boy));
        GameObject* go = nullptr;
        if (c.withCoin) {
            go = GameObject::Create("Coin");
            UI_Coin* coin = go->AddComponent<UI_Coin>();
            DontDestroyOnLoad(go);
            Step();
            coin->ChangeChapterSceneName("C1-S1-G");
        }
        loads.clear();
        heard = 0;
        GameController::Instance().NextChapter(c.deleteData);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(props.IsPropItemUsed(prop), c.deleteData);
        EXPECT_EQ(diaries.HasReadDiary(diary, Gender::boy), c.deleteData);
        StepSeconds(1.5f);
        EXPECT_EQ(loads, c.withCoin ? std::vector<std::string>{"C1-S1-G"} : std::vector<std::string>{});
        if (go) DestroyImmediate(go);
        diaries.ReadAllDiary();
    }
    GameEventCenter::RemoveListener(EventId::IntoNextChapter, EventHandle<>(this, "next", [&] { ++heard; }));
}

}  // namespace
}  // namespace kesh::test
