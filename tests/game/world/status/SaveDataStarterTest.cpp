/*
 * Checks a save session from its start: logging in, which managers hang under the save store, and
 * what text ends up in the working file. Most tests act on the singleton managers and then compare
 * either what these read back or the bytes on disk, so the store, its listener and the managers
 * are one shared state. A test that needs another starting file drops that state, writes the file
 * and logs in again, in that order, because the managers get their data through the login. The
 * last test stands apart and covers the component's debug print.
 */
#include "game/world/status/SaveDataStarter.h"

#include <fstream>

#include "framework/core/display/TypewriterSpineUtility.h"
#include "framework/data/LoginFlow.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/DiarySaveManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SaveDataManager;

class SaveDataStarterTest : public WorldTest {
protected:
    // Starts a new run on a working file with the given text.
    void RestartOn(const std::string& fileText) {
        // The login has to come last: the managers load the text that is in the file at that
        // moment, not what an earlier start left in memory.
        ForgetWorld();
        data.Write("savedatas/savedata.sav", fileText);
        // Login gives an empty string on success and the reason on failure. A failed ASSERT leaves
        // only this helper, and the calling test runs on.
        ASSERT_EQ(Login(), "");
    }
    // Reads in binary mode so that byte comparisons hold. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string Fixture(const std::string& name) {
        std::ifstream in(SourceDir() / "tests/game/world/status/fixtures" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SaveDataStarterTest, SecondCheckReturnsTheSameFlowAndKeepsTheFourteenManagersInOrder) {
    Keshgame::BaseLoginFlow* first = SaveDataStarter::LoginFlow();
    ASSERT_NE(first, nullptr);
    int success = 0, fail = 0;
    // The flow already exists, so the call hands it back and runs neither callback.
    Keshgame::BaseLoginFlow* second = SaveDataStarter::CheckLoginFlow([&] { ++success; }, [&](const std::string&) { ++fail; });
    EXPECT_EQ(second, first);
    EXPECT_EQ(success + fail, 0);

    // Comparing vectors of pointers fixes the order as well as the members: a swapped, missing or
    // doubled manager fails.
    const std::vector<Keshgame::ISubSaveData*> order{
        &GameStatusSaveManager::Instance(),  &DiarySaveManager::Instance(),
        &SurveySaveManager::Instance(),      &Light2DSaveManager::Instance(),
        &TmpTextManager::Instance(),         &WindowsLevelManager::Instance(),
        &SpineSaveManager::Instance(),       &PropItemSaveManager::Instance(),
        &DiaryStatusSaveManager::Instance(), &MiniGameStatusSaveManager::Instance(),
        &ObjectSaveManager::Instance(),      &HintEffectSaveManager::Instance(),
        &GlobalSaveData::Instance(),         &PropToGetSaveManager::Instance(),
    };
    EXPECT_EQ(SaveDataStarter::SaveDataListener::Instance().Children(), order);
    // The store has one direct child, the listener, which holds the fourteen. Their owner is still
    // the store itself, checked below on the first and the last of them.
    EXPECT_EQ(SaveDataManager::Default().SubSaveDatas(),
              std::vector<Keshgame::ISubSaveData*>{&SaveDataStarter::SaveDataListener::Instance()});
    EXPECT_EQ(GameStatusSaveManager::Instance().Owner(), &SaveDataManager::Default());
    EXPECT_EQ(PropToGetSaveManager::Instance().Owner(), &SaveDataManager::Default());
}

// The framework may drop its flow; the starter then makes a new one instead of reaching the old.
TEST_F(SaveDataStarterTest, DroppedFrameworkFlowIsNotReachedAgain) {
    Keshgame::LoginFlow::Clean();
    EXPECT_EQ(SaveDataStarter::LoginFlow(), nullptr);
    int success = 0;
    Keshgame::BaseLoginFlow* flow = SaveDataStarter::CheckLoginFlow([&] { ++success; }, nullptr);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow, Keshgame::LoginFlow::CurrentLoginFlow());
    // Unlike a repeated check, a newly made flow does log in, and success has been reported by the
    // time the call returns.
    EXPECT_EQ(success, 1);
    // The second login must not add the managers again: 14 children, not 28.
    EXPECT_EQ(SaveDataStarter::SaveDataListener::Instance().Children().size(), 14u);
}

// A flow whose login fails at once.
class FailingLoginFlow : public Keshgame::BaseLoginFlow {
protected:
    void OnLoginHandle() override { LoginFailHandle("disk gone"); }
};

TEST_F(SaveDataStarterTest, FailedLoginReachesTheCallerAndRegistersNothing) {
    ForgetWorld();
    // Installed after the world is dropped and before Login, so the starter finds this flow in
    // place and uses it.
    Keshgame::LoginFlow::InitLoginFlow(std::make_shared<FailingLoginFlow>());
    EXPECT_EQ(Login(), "disk gone");
    EXPECT_TRUE(SaveDataManager::Default().SubSaveDatas().empty());
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);  // no data yet: dropped
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_FALSE(GameStatusSaveManager::Instance().IsDirty());
}

TEST_F(SaveDataStarterTest, WorkingFileWithEveryEntryIsSavedAgainByteForByte) {
    const std::string golden = Fixture("FullSave.sav");
    // Without this check a missing fixture would put an empty working file under test.
    ASSERT_FALSE(golden.empty());
    RestartOn(golden);
    EXPECT_TRUE(SaveDataGetter::HasSaveData());
    // The keys are not in alphabetical order, which would put door first, so the manager has to
    // keep an order of its own for the saved bytes to match.
    EXPECT_EQ(GameStatusSaveManager::Instance().StatusKeys(), (std::vector<std::string>{"lamp", "door"}));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 2);
    EXPECT_TRUE(DiarySaveManager::Instance().HasReadDiary("1908B", Gender::boy));
    EXPECT_TRUE(PropItemSaveManager::Instance().IsPropItemUsed("rope"));
    EXPECT_EQ(WindowsLevelManager::Instance().SaveChapter(), "C1-S1-B");
    EXPECT_TRUE(WindowsLevelManager::Instance().IsUnlock(1909));
    EXPECT_EQ(GlobalSaveData::Instance().Get("note"), "grüße \"quoted\"");
    EXPECT_EQ(PropToGetSaveManager::Instance().Count(), 1);
    EXPECT_TRUE(SpineSaveManager::Instance().IsStatusExecuted("gate", "open"));

    // Only reads happened since the load, so any difference in entry order, spacing or escaping
    // shows up in the comparison.
    SaveDataManager::Default().SaveDataNow();
    EXPECT_EQ(ReadWorkingFile(), golden);
}

TEST_F(SaveDataStarterTest, FreshManagersWriteTheirEmptyRecords) {
    SaveDataManager::Default().SaveDataNow();
    // The entries are compared as text and not as parsed JSON, so field order counts, and so does
    // the choice between null, {} and []: an unused light store writes null, an unused prop store
    // an empty object.
    const std::pair<const char*, const char*> entries[] = {
        {"GameStatusSaveManager", R"({"statusDatas":{},"executedStatus":[]})"},
        {"DiaryBook", R"({"diaryBookDataB":null,"diaryBookDataG":null})"},
        {"Light2DSaveManager", R"({"lightDict":null})"},
        {"TmpTextManager", R"({"textDict":null})"},
        {"WindowsLevelStatusManager",
         R"({"currentChapter":null,"currentChapterIndex":0,"currentSliderIndexB":0,"currentSliderIndexG":0,"gender":0,"yearStatusDatasB":{},"yearStatusDatasG":{}})"},
        {"PropItemSaveManager", R"({"propItemDatas":{}})"},
        {"Global_Savedata", "{}"},
        {"PropToGet", R"({"_data":[]})"},
    };
    for (const auto& [key, text] : entries) EXPECT_EQ(SaveDataManager::Default().GetString(key), text) << key;
    // Saving empty managers does not set saveKey, so a written file alone does not count as a
    // save.
    EXPECT_FALSE(SaveDataManager::Default().HasKey(SaveDataGetter::saveKey));
    EXPECT_FALSE(SaveDataGetter::HasSaveData());
}

// An entry that cannot be read is kept aside, so the next save does not silently replace it.
TEST_F(SaveDataStarterTest, UnreadableEntryIsKeptAsideAndTheManagerStartsAfresh) {
    // The text is valid JSON but has the wrong type inside: door holds a string where a status is
    // a number.
    const std::string bad = R"({"statusDatas":{"door":"open"}})";
    // Each entry is JSON text stored as a string in the outer object. The sound Diary entry shows
    // that one bad entry does not spoil its neighbours: p still reads 2.
    RestartOn(nlohmann::json({{"GameStatusSaveManager", bad}, {"Diary", R"({"statusDatas":{"p":2}})"}}).dump());
    EXPECT_EQ(log.Count(LogType::Error, "kept as GameStatusSaveManager.corrupt"), 1);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_EQ(DiaryStatusSaveManager::Instance().GetStatus("p"), 2);
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);
    SaveDataManager::Default().SaveDataNow();
    EXPECT_EQ(WorkingEntry("GameStatusSaveManager")["statusDatas"], nlohmann::json({{"door", 1}}));
    nlohmann::json file = nlohmann::json::parse(ReadWorkingFile());
    // The copy keeps the original text unchanged and survives the save that wrote door as 1 under
    // the normal key.
    EXPECT_EQ(file["GameStatusSaveManager.corrupt"], bad);
}

TEST_F(SaveDataStarterTest, StatusReachesTheWorkingFileAfterTheAutosaveInterval) {
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);
    // At 4.5 seconds the file has no entry yet, which reads as JSON null; another 0.5 makes 5
    // seconds and the entry is there.
    StepSeconds(4.5f);
    EXPECT_EQ(WorkingEntry("GameStatusSaveManager"), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(WorkingEntry("GameStatusSaveManager")["statusDatas"], nlohmann::json({{"door", 1}}));
    EXPECT_FALSE(GameStatusSaveManager::Instance().IsDirty());
}

TEST_F(SaveDataStarterTest, AFreshRunBindsTheTypewriterToTheGameStatuses) {
    for (int run = 0; run < 2; ++run) {
        auto& isDone = TypewriterSpineUtility::IsStatusDone();
        ASSERT_TRUE(isDone) << run;
        EXPECT_FALSE(isDone("0005")) << run;
        GameStatusSaveManager::Instance().SetStatus("0005", StatusCondition::Done, true);
        // The binding looks the status up at each call, so the same function object follows the
        // change to Done and back.
        EXPECT_TRUE(isDone("0005")) << run;
        GameStatusSaveManager::Instance().SetStatus("0005", StatusCondition::UnDone, true);
        EXPECT_FALSE(isDone("0005")) << run;
        // Clearing the hook by hand gives the second pass its meaning: a binding found there must
        // come from the restart.
        TypewriterSpineUtility::IsStatusDone() = nullptr;  // the next run installs it again
        ForgetWorld();
        ASSERT_EQ(Login(), "");
    }
}

TEST_F(SaveDataStarterTest, DeletingTheSaveResetsEveryManagerAndWritesTheFile) {
    // Starts from a filled save, where door is 2 and note has text, so the zero and empty results
    // below can only come from the reset.
    RestartOn(Fixture("FullSave.sav"));
    int deleted = 0;
    DiarySaveManager::Instance().onDeleteAction = [&] { ++deleted; };
    SaveDataGetter::DeleteSaveData();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(SaveDataGetter::HasSaveData());
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_FALSE(DiarySaveManager::Instance().IsUnlockDiary("1908B", Gender::boy));
    EXPECT_EQ(PropItemSaveManager::Instance().GetGainedPropsCount(), 0);
    EXPECT_EQ(GlobalSaveData::Instance().Get("note"), "");
    // No save is asked for here, so deleting must write the file itself. The emptied entries stay
    // as empty objects and do not vanish.
    EXPECT_EQ(WorkingEntry("GameStatusSaveManager")["statusDatas"], nlohmann::json::object());
    EXPECT_EQ(WorkingEntry("Global_Savedata"), nlohmann::json::object());
}

// A chapter slot switch reloads every manager but the global data, which follows the player.
TEST_F(SaveDataStarterTest, SlotSwitchReloadsTheManagersAndKeepsTheGlobalData) {
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);
    GlobalSaveData::Instance().Set("seen", "yes");
    auto& store = SaveDataManager::Default();
    std::string failure;
    auto fail = [&](const std::string&, const std::string& reason) { failure = reason; };
    store.SaveSlot("C1S1", nullptr, nullptr, fail);
    // C2S1 was not saved in this test, yet loading it is no failure: the managers start empty and
    // door reads 0.
    store.LoadSlot("C2S1", nullptr, fail);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_EQ(GlobalSaveData::Instance().Get("seen"), "yes");
    // Going back brings door = 1 back, so the 0 above came from the other slot and not from a lost
    // write.
    store.LoadSlot("C1S1", nullptr, fail);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 1);
}

// The debug print shows the text as the text renderer gets it; with no rich-text rules bound (a
// world without its progression) the text as it is.
TEST_F(SaveDataStarterTest, TextLogsTheRichTranslation) {
    WriteContent("Resources/RichModel.json", R"({"type": "TMPParserModel", "fields": {"richList": [
        {"startKey": "c", "tmpRichKey": "color", "contextDic": [{"key": "red", "value": "#FF0000"}]}]}})");
    auto* starter = GameObject::Create("Starter")->AddComponent<SaveDataStarter>();
    struct Case {
        const char* text;
        const char* logged;
    };
    // The key c becomes color in both tags. The value red is looked up and becomes #FF0000, while
    // blue has no entry and keeps its name inside the renamed tag.
    const Case cases[] = {
        {"a<c=red>b</c>", "a<color=#FF0000>b</color>"},
        {"<c=blue>x", "<color=blue>x"},
        {"plain", "plain"},
    };
    // Unbound has to come first, because the loop does not undo the binding.
    for (bool bound : {false, true}) {
        if (bound) BindProgressionServices();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << (bound ? " bound" : " unbound"));
            log.Clear();
            starter->context = c.text;
            starter->Text();
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_EQ(log.Lines().back().text, bound ? c.logged : c.text);
        }
    }
}

}  // namespace
}  // namespace kesh::test
