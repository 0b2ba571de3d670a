/*
 * Runs the login from the flow object down to the store files on disk. The current flow opens the
 * stores and reports through a success or a failure callback; after that SaveDataManager and
 * SaveSlotManager lead to the opened stores. This state is global, so a test that needs a new run
 * calls Restart, while a second Login without it replaces the stores in place. Test doubles count
 * hooks and loads, or hold back and fail a report, and many checks read the files themselves to
 * see what was really written.
 */
#include "framework/data/LoginFlow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/nodeactions/NodeAction.h"
#include "framework/data/DefaultLoginFlow.h"
#include "framework/data/LoadSaveDataAction.h"
#include "framework/data/ICloudManager.h"
#include "framework/data/PS4LoginFlow.h"
#include "framework/data/SaveDataForFile.h"
#include "framework/data/SaveDataForPlayerPres.h"
#include "framework/data/SubSaveData.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace Keshgame;
using savefacade::SaveFacadeTest;
namespace fs = std::filesystem;

// A flow that reports only when the test says so, and counts its hooks.
class ManualLoginFlow : public BaseLoginFlow {
public:
    // Raised by the hooks below, so a test can see that a repeated Init or a start while busy does
    // not reach the hook again.
    int inits = 0, logins = 0, destroys = 0;

protected:
    void OnInitHandle() override { ++inits; }
    void OnLoginHandle() override { ++logins; }
    void OnDestroyHandle() override { ++destroys; }
};

// A save manager as the game registers one on the working store after login.
class ProgressManager : public SubSaveData<ProgressManager> {
protected:
    // Puts its value into the store just before a save, so "progress" in the file proves that the
    // manager took part.
    void OnSaveBeforeHandle(const std::string&) override {
        // The manager can be without a store, as it is after a second login, so the pointer is
        // checked first.
        if (owner) owner->SetString("progress", "7");
    }
};

// A store whose load fails with `failure` (when set) or reports later (`holdReport`), counting loads.
class ScriptedStore : public SaveDataForPlayerPres {
public:
    explicit ScriptedStore(std::string failureReason = "", bool hold = false)
        : SaveDataForPlayerPres("", nullptr), failure(std::move(failureReason)), holdReport(hold) {}
    // Plays the late answer of a held load; a test may call it more than once to see that repeats
    // are dropped.
    void Report() { LoadDataSuccess("", ""); }
    int loads = 0;
    // A reason set here is looked at before holdReport, so a store with both set fails at once.
    std::string failure;
    bool holdReport = false;

protected:
    // Each call is counted before the outcome is chosen: fail with the reason, stay silent until
    // Report, or load as the base class does.
    void OnLoadDataHandle(const std::string& slotName) override {
        ++loads;
        if (!failure.empty())
            LoadDataFail(failure, slotName);
        else if (!holdReport)
            SaveDataForPlayerPres::OnLoadDataHandle(slotName);
    }
};

class LoginFlowTest : public SaveFacadeTest {};

TEST_F(LoginFlowTest, UnreadableFilesAreSetAsideAndTheLoginLearnsWhy) {
    // Two kinds of damage: 0xC3 must be followed by a continuation byte, which 0xFB is not, so the
    // first file is not valid UTF-8; the second is JSON that breaks off.
    WriteSave("savedata.sav", "{\"a\":\"\xC3\xFB\"}");
    WriteSave("settings.sav", "{cut");
    EXPECT_EQ(Login(true), "");
    const auto& reasons = LoginFlow::CurrentLoginFlow()->SetAsideReasons();
    // The reasons stand in the order in which the stores are opened, the working store before the
    // settings.
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_NE(reasons[0].find("savedata.sav.corrupt"), std::string::npos) << reasons[0];
    EXPECT_NE(reasons[1].find("settings.sav.corrupt"), std::string::npos) << reasons[1];
    // Setting a file aside keeps its bytes, so the player's data can still be examined.
    EXPECT_EQ(ReadSave("savedata.sav.corrupt"), "{\"a\":\"\xC3\xFB\"}");

    Restart();
    // The first run left fresh files under the old names, so this one has nothing to set aside and
    // its list is empty.
    EXPECT_EQ(Login(true), "");
    EXPECT_TRUE(LoginFlow::CurrentLoginFlow()->SetAsideReasons().empty());
}

// A store file of 0 bytes, as a crash or a full disk can leave, is one more unreadable file.
TEST_F(LoginFlowTest, EmptyStoreFilesAreSetAsideAndTheLoginGoesOn) {
    for (const char* file : {"savedata.sav", "settings.sav", "slotDescription.sav"}) {
        SCOPED_TRACE(file);
        Restart();
        // Cleared in each round so that only the file under test is bad and exactly one reason is
        // expected.
        fs::remove_all(SaveFolder());
        WriteSave(file, "");
        EXPECT_EQ(Login(true), "");
        const auto& reasons = LoginFlow::CurrentLoginFlow()->SetAsideReasons();
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_NE(reasons[0].find(std::string(file) + ".corrupt"), std::string::npos) << reasons[0];
        EXPECT_TRUE(fs::exists(SaveFolder() / (std::string(file) + ".corrupt")));
        // With the bad file moved away, a new one holding a JSON object must stand under the old
        // name.
        EXPECT_TRUE(ReadSaveJson(file).is_object()) << ReadSave(file);
    }
}

TEST_F(LoginFlowTest, ManagerOfAReplacedStoreNeverWritesThroughIt) {
    ASSERT_EQ(Login(false), "");
    SaveDataManager::Default().RegisterSubData(&ProgressManager::Instance());
    // Saving through the manager runs its hook and then writes the store that owns it.
    ProgressManager::Instance().SaveNow();
    EXPECT_EQ(ReadSaveJson("savedata.sav"), nlohmann::json({{"progress", "7"}}));
    ASSERT_EQ(Login(false), "");  // a second login replaces (and frees) the working store
    // The manager outlives the store it was registered on, so by now it must have been detached,
    // or this call would reach a freed object.
    ProgressManager::Instance().SaveNow();
    EXPECT_EQ(ProgressManager::Instance().Owner(), nullptr);
    // A registration does not carry over to the new store; it has to be made again after each
    // login.
    SaveDataManager::Default().RegisterSubData(&ProgressManager::Instance());
    EXPECT_EQ(ProgressManager::Instance().Owner(), &SaveDataManager::Default());
}

TEST_F(LoginFlowTest, FirstStartCreatesTheStoreFilesOfTheUser) {
    struct Case {
        bool slots;
        const char* user;
        // The order matters: working store, settings, slot descriptions. The checks below pick
        // them by index.
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {true, "", {"savedata.sav", "settings.sav", "slotDescription.sav"}},
        {true, "u7", {"savedata_u7.sav", "settings_u7.sav", "slotDescription_u7.sav"}},
        {false, "", {"savedata.sav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + (c.slots ? " with slots" : " without slots"));
        Restart();
        fs::remove_all(SaveFolder());
        EXPECT_EQ(Login(c.slots, c.user), "");
        EXPECT_TRUE(LoginFlow::CurrentLoginFlow()->IsSuccess());
        EXPECT_FALSE(LoginFlow::CurrentLoginFlow()->IsBusy());

        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(SaveFolder()))
            if (e.is_regular_file()) found.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so both lists are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        // Sorted as a copy, because the order in c.files is still needed below.
        auto expected = c.files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);

        EXPECT_EQ(ReadSave(c.files[0]), "{}");
        if (c.slots) {
            EXPECT_EQ(ReadSave(c.files[1]), "{}");
            // The descriptions are kept as JSON text inside a string, not as a nested object.
            EXPECT_EQ(ReadSave(c.files[2]), R"({"SlotDescription":"{}"})");
            EXPECT_TRUE(SaveDataManager::HasGlobal());
            EXPECT_NE(&SaveDataManager::Global(), &SaveDataManager::Default());
            EXPECT_TRUE(SaveSlotManager::IsEnable());
        } else {
            // With slots off no settings store is opened, and Global answers with the working
            // store instead.
            EXPECT_EQ(&SaveDataManager::Global(), &SaveDataManager::Default());
            EXPECT_FALSE(SaveSlotManager::IsEnable());
        }

        // The user id is in the file names only: keys carry no prefix.
        SaveDataManager::SetData("door", 3);
        SaveDataManager::SaveNow();
        // Values are stored as text, so the number 3 is found as "3".
        EXPECT_EQ(ReadSaveJson(c.files[0]), nlohmann::json({{"door", "3"}}));
    }
}

TEST_F(LoginFlowTest, WorkingFileIsBackedUpWhenOpenedAndTheOthersAreNot) {
    WriteSave("savedata.sav", R"({"a":"1"})");
    WriteSave("settings.sav", R"({"b":"2"})");
    ASSERT_EQ(Login(true), "");
    std::vector<std::string> backups;
    for (const auto& e : fs::directory_iterator(data.path() / "savedatas_backup")) backups.push_back(e.path().filename().string());
    // Two files were opened but only one backup exists, and its name shows that it belongs to the
    // working store.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].rfind("savedata_", 0), 0u) << backups[0];
    EXPECT_EQ(SaveDataManager::GetData("a", ""), "1");
    EXPECT_EQ(SaveDataManager::Global().GetString("b", ""), "2");
}

TEST_F(LoginFlowTest, EmptySettingsFileIsSetAsideAndTheStoresAfterItLoad) {
    WriteSave("settings.sav", "");
    EXPECT_EQ(Login(true), "");
    EXPECT_TRUE(LoginFlow::CurrentLoginFlow()->IsSuccess());
    EXPECT_FALSE(LoginFlow::CurrentLoginFlow()->IsBusy());

    // The bad file belongs to the settings alone; the working store and the slot descriptions must
    // load as if nothing had happened.
    EXPECT_TRUE(SaveDataManager::Default().IsLoaded());
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");
    EXPECT_TRUE(SaveDataManager::Global().IsLoaded());
    EXPECT_EQ(ReadSave("settings.sav.corrupt"), "");
    ASSERT_TRUE(SaveSlotManager::IsEnable());
    EXPECT_TRUE(SaveSlotManager::SlotDescriptionFileData()->IsLoaded());
    EXPECT_TRUE(fs::exists(SaveFolder() / "slotDescription.sav"));

    SaveDataManager::Global().SetInt("x", 1);
    // Nothing asks for a save here. Six seconds exceed the save interval of 5 that the settings
    // store uses, so the change is written by the timer.
    StepSeconds(6);
    EXPECT_EQ(ReadSaveJson("settings.sav"), nlohmann::json({{"x", "1"}}));
}

TEST_F(LoginFlowTest, FlowIsMadeOnceAndInitialisedOnceWithTheSlotSwitch) {
    UseLoginSettings(true);
    BaseLoginFlow* first = LoginFlow::CreateLoginFlow();
    EXPECT_EQ(LoginFlow::CreateLoginFlow(), first);
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), first);
    EXPECT_NE(dynamic_cast<DefaultLoginFlow*>(first), nullptr);
    EXPECT_TRUE(first->IsEnableSlot());
    EXPECT_FALSE(first->IsBusy());

    LoginFlow::Clean();
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), nullptr);
    ManualLoginFlow* manual = LoginFlow::CreateCustomLoginFlow<ManualLoginFlow>();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(LoginFlow::CreateCustomLoginFlow<ManualLoginFlow>(), manual);
    EXPECT_EQ(LoginFlow::CreateLoginFlow(), manual);
    // The flow was already initialised when it was made, with slots on from the settings, so this
    // call changes nothing: one init, and the switch stays true.
    manual->Init(false);
    EXPECT_EQ(manual->inits, 1);
    EXPECT_TRUE(manual->IsEnableSlot());

    // Another type while this one is current: the caller's error, nothing is made.
    EXPECT_EQ(LoginFlow::CreateCustomLoginFlow<PS4LoginFlow>(), nullptr);
    // The refused request leaves the current flow in place.
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), manual);
    EXPECT_TRUE(log.Contains("the current login flow is not a"));

    // A flow initialised before it is handed over keeps its own switch.
    auto preset = std::make_shared<ManualLoginFlow>();
    // Runs before the hand-over, so false stands although the settings ask for slots, and
    // InitLoginFlow must not initialise again.
    preset->Init(false);
    LoginFlow::InitLoginFlow(preset);
    EXPECT_EQ(preset->inits, 1);
    EXPECT_FALSE(preset->IsEnableSlot());
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), preset.get());
    LoginFlow::Clean();
    // The test's own pointer keeps the flow alive after Clean, so the counter can still be read.
    EXPECT_EQ(preset->destroys, 1);
}

TEST_F(LoginFlowTest, StartWhileBusyIsIgnoredAndReportsKeepTheirCallbacks) {
    ManualLoginFlow flow;
    std::vector<std::string> calls;
    flow.StartLogin([&] { calls.push_back("first ok"); }, [&](const std::string& r) { calls.push_back("first fail " + r); });
    // The ignored start loses its callbacks as well: "second ok" never shows up in calls.
    flow.StartLogin([&] { calls.push_back("second ok"); }, nullptr);
    EXPECT_EQ(flow.logins, 1);
    EXPECT_TRUE(flow.IsBusy());

    flow.LoginFailHandle("no disk");
    EXPECT_FALSE(flow.IsBusy());
    EXPECT_FALSE(flow.IsSuccess());
    // The callbacks of the first start are still held after its failure, so a later success
    // reaches them too.
    flow.LoginSuccessHandle();
    EXPECT_TRUE(flow.IsSuccess());
    EXPECT_EQ(calls, (std::vector<std::string>{"first fail no disk", "first ok"}));

    // After a report a new login runs again.
    flow.StartLogin(nullptr, nullptr);
    EXPECT_EQ(flow.logins, 2);
    // Both callbacks are null this time, and a report has to cope with that.
    flow.LoginSuccessHandle();
}

TEST_F(LoginFlowTest, SecondLoginReplacesTheStoresWithoutSavingTheOldOnes) {
    ASSERT_EQ(Login(true), "");
    BaseSaveData* oldDefault = &SaveDataManager::Default();
    // Set in memory and not saved. The next login drops the old store without a last write, so the
    // value is gone from both the manager and the file.
    SaveDataManager::SetData("pending", 1);
    ASSERT_EQ(Login(true), "");
    EXPECT_NE(&SaveDataManager::Default(), oldDefault);
    EXPECT_FALSE(SaveDataManager::HasData("pending"));
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");
}

TEST_F(LoginFlowTest, ALoadStepIsAKitActionThatReportsOnceAndDropsItsStore) {
    struct Case {
        const char* name;
        bool hold;
        std::string failure;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"loads at once", false, "", {"ok"}},
        {"reports later", true, "", {"ok"}},
        {"fails", false, "存档读取失败:gone", {"fail 存档读取失败:gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<ScriptedStore>(c.failure, c.hold);
        auto action = std::make_shared<LoadSaveDataAction>(store);
        // Started through the base type, as a sequence would hold it.
        std::shared_ptr<kesh::NodeAction> asKit = action;
        std::vector<std::string> reports;
        auto ok = [&] { reports.push_back("ok"); };
        auto fail = [&](const std::string& r) { reports.push_back("fail " + r); };
        asKit->Start(ok, fail);
        asKit->Start(ok, fail);  // busy or done: ignored
        if (c.hold) {
            EXPECT_TRUE(reports.empty());
            EXPECT_TRUE(action->IsBusy());
            store->Report();
            // The second report must be swallowed, since the caller may hear of a load only once.
            store->Report();
        }
        EXPECT_EQ(store->loads, 1);
        EXPECT_EQ(reports, c.reports);
        EXPECT_TRUE(action->IsDisposed());
        EXPECT_EQ(action->SaveData(), nullptr);
        // Only the test's pointer is left, so a finished step does not keep a replaced store
        // alive.
        EXPECT_EQ(store.use_count(), 1) << "the action let go of the store";
    }
}

TEST_F(LoginFlowTest, TheLoginsStepsAreKitActionsInASequence) {
    auto sequence = std::make_shared<kesh::SequenceAction>();
    auto loaded = std::make_shared<ScriptedStore>();
    auto broken = std::make_shared<ScriptedStore>("存档读取失败:no disk");
    // Stands behind the failing store in the queue, so any load counted here would mean that the
    // sequence ran on after a failure.
    auto never = std::make_shared<ScriptedStore>();
    sequence->AddAction(std::make_shared<kesh::LogAction>("loading the stores", kesh::LogAction::ErrorType::Log));
    sequence->AddAction(std::make_shared<LoadSaveDataAction>(loaded));
    sequence->AddAction(std::make_shared<LoadSaveDataAction>(broken));
    sequence->AddAction(std::make_shared<LoadSaveDataAction>(never));
    std::vector<std::string> reports;
    sequence->Start([&] { reports.push_back("ok"); }, [&](const std::string& r) { reports.push_back("fail " + r); });
    // The store's reason reaches the caller of the sequence unchanged, and success is not reported
    // besides.
    EXPECT_EQ(reports, std::vector<std::string>{"fail 存档读取失败:no disk"});
    EXPECT_TRUE(log.Contains("loading the stores"));
    EXPECT_EQ(loaded->loads, 1);
    EXPECT_EQ(broken->loads, 1);
    EXPECT_EQ(never->loads, 0) << "the first failure ends the sequence";
    EXPECT_TRUE(sequence->IsDisposed());
    EXPECT_EQ(never.use_count(), 1) << "the queued step went with the sequence";
}

TEST_F(LoginFlowTest, ConsoleFlowsSucceedWithoutOpeningStores) {
    bool ps4 = false, xbox = false;
    // The flow is a temporary that ends with this statement, so its report has to come from within
    // StartLogin.
    PS4LoginFlow().StartLogin([&] { ps4 = true; }, nullptr);
    XBoxLoginFlow().StartLogin([&] { xbox = true; }, nullptr);
    EXPECT_TRUE(ps4);
    EXPECT_TRUE(xbox);
    EXPECT_FALSE(fs::exists(SaveFolder()));
    // No file store was put in place, so Default answers with one of the preferences kind.
    EXPECT_NE(dynamic_cast<SaveDataForPlayerPres*>(&SaveDataManager::Default()), nullptr);

    ICloudManager::SaveDataToICloud("k", "v");
    // The key was handed over one line earlier and is still not found: the cloud calls keep
    // nothing here.
    EXPECT_FALSE(ICloudManager::HasDataFromICloud("k"));
    EXPECT_EQ(ICloudManager::GetDataFromICloud("k", "fallback"), "");
    EXPECT_FALSE(ICloudManager::IcloudAllowd());
}

TEST_F(LoginFlowTest, FileNamesAndFolderOfTheDefaultFlow) {
    DefaultLoginFlow flow;
    EXPECT_EQ(flow.SaveFileName(), "savedata");
    EXPECT_EQ(flow.SaveFolderPath(), data.str());
    EXPECT_EQ(DefaultLoginFlow::ExchangeFileName("settings", ""), "settings");
    EXPECT_EQ(DefaultLoginFlow::ExchangeFileName("settings", "u7"), "settings_u7");
    // The second argument decides whether the store gets a setting of its own with backups on.
    auto main = std::dynamic_pointer_cast<SaveDataForFile>(flow.CreateSaveData("savedata", true));
    auto other = std::dynamic_pointer_cast<SaveDataForFile>(flow.CreateSaveData("settings", false));
    ASSERT_TRUE(main && other);
    ASSERT_NE(main->CurrentSetting(), nullptr);
    EXPECT_TRUE(main->CurrentSetting()->autoBackup);
    EXPECT_EQ(other->CurrentSetting(), nullptr);
    // Without a setting of its own the store still answers with defaults, so callers can use
    // Setting() where CurrentSetting() is null.
    EXPECT_EQ(other->Setting().saveInterval, 5.0f);
    EXPECT_FALSE(other->Setting().debugMode);
    EXPECT_EQ(other->UserId(), "");
}

// The whole login on an empty data folder, then a chapter switch through the slots and the
// player settings, and a second run that reads it all back.
TEST_F(LoginFlowTest, LoginThenSlotsAndSettingsRoundTrip) {
    ASSERT_EQ(Login(true), "");
    for (const char* f : {"savedata.sav", "settings.sav", "slotDescription.sav"}) EXPECT_TRUE(fs::exists(SaveFolder() / f)) << f;

    // Chapter progress goes into the working store, while volume and hint type go into the
    // settings store, which a chapter switch must leave alone.
    SaveDataManager::SetData("status_0001", 1);
    SerializeManager::SoundVolume(0.25f);
    SerializeManager::HintTipType(2);

    // Chapter switch: keep chapter one in its slot, start chapter two fresh.
    std::vector<std::string> steps;
    // Saving comes first, because loading another slot replaces the contents of the working store.
    SaveSlotManager::SaveSlot(SerializeManager::ChapterSlotId(), nullptr, [&](const std::string& s) { steps.push_back("saved " + s); });
    SaveSlotManager::LoadSlot("C2S1", [&](const std::string& s) { steps.push_back("loaded " + s); });
    // Changed only after the save, which still needed the old id to choose slot C1S1.
    SerializeManager::ChapterSlotId("C2S1");
    EXPECT_EQ(steps, (std::vector<std::string>{"saved C1S1", "loaded C2S1"}));
    // Slot C2S1 has never been saved, so loading it leaves the working store empty.
    EXPECT_FALSE(SaveDataManager::HasData("status_0001"));
    EXPECT_EQ(ReadSaveJson("savedata_C1S1.sav"), nlohmann::json({{"status_0001", "1"}}));
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");

    // Writes at once instead of waiting for the save interval, so the file can be checked on the
    // next line.
    SaveDataManager::Global().SaveDataNow();
    EXPECT_EQ(ReadSaveJson("settings.sav"), nlohmann::json({{"SoundVolume", "0.25"}, {"HintTipType", "2"}, {"ChapterSlotId", "C2S1"}}));

    // Back to chapter one, then a new run.
    SaveSlotManager::LoadSlot("C1S1");
    EXPECT_EQ(SaveDataManager::GetData("status_0001", 0), 1);
    Restart();
    ASSERT_EQ(Login(true), "");
    // The working file must hold what the slot load brought in, as the new run reads it without
    // loading a slot.
    EXPECT_EQ(SaveDataManager::GetData("status_0001", 0), 1);
    // Loading slot C1S1 did not touch the chapter id; it keeps the last value that was set.
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C2S1");
    EXPECT_FLOAT_EQ(SerializeManager::SoundVolume(), 0.25f);
    EXPECT_EQ(SerializeManager::HintTipType(), 2);
    EXPECT_TRUE(SaveSlotManager::HasSlot("C1S1"));
    // C2S1 was only loaded, never saved, and loading alone creates no slot.
    EXPECT_FALSE(SaveSlotManager::HasSlot("C2S1"));
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, TheShippedSettingsOpenTheSlotFilesBesideTheWorkingSave) {
    // Uses the content folder from the source tree in place of settings made by the test, so a
    // change to the shipped setting shows here.
    UseContent(kesh::test::SourceDir() / "content");
    kesh::KeshSetting* shipped = kesh::KeshSetting::Instance();
    ASSERT_NE(shipped, nullptr);
    ASSERT_TRUE(shipped->isEnableSlot);
    // The placeholder tells a login that never reported from one that succeeded, which clears the
    // text.
    std::string reason = "<no report>";
    LoginFlow::CreateLoginFlow()->StartLogin([&] { reason.clear(); }, [&](const std::string& r) { reason = r; });
    EXPECT_EQ(reason, "");
    for (const char* file : {"savedata.sav", "settings.sav", "slotDescription.sav"}) EXPECT_TRUE(fs::exists(SaveFolder() / file)) << file;
}

}  // namespace
