/*
 * Checks saving, loading and deleting slots through the static slot facade, together with the text
 * and picture kept for a slot. A save copies the working store's content to savedata_<slot>.sav,
 * puts a picture in capture/<slot>.png and adds the text to slotDescription.sav. Static event
 * handles and the caller's own callbacks both append to `events`, so one comparison covers which
 * of them fire and in what order. Most tests log in first, because the store in place before login
 * has no slots; Login(true) also sets up the description store, which Login(false) leaves out.
 */
#include "framework/data/SaveSlotManager.h"

#include <string>
#include <vector>

#include "framework/data/SaveDataForFile.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace Keshgame;
using savefacade::SaveFacadeTest;
namespace fs = std::filesystem;

// These bytes are only compared, not decoded as an image, so they need not form a complete
// picture.
const std::vector<unsigned char> kPicture = {0x89, 'P', 'N', 'G', 1, 2, 3};

class SaveSlotManagerTest : public SaveFacadeTest {
protected:
    void SetUp() override {
        SaveFacadeTest::SetUp();
        // An entry is the label, a space and the slot, such as "saved C2S1"; the error form below
        // adds another space and the reason.
        auto slot = [this](const char* name) {
            return kesh::Delegate<void(const std::string&)>(
                this, name, [this, name](const std::string& s) { events.push_back(std::string(name) + " " + s); });
        };
        auto error = [this](const char* name) {
            return kesh::Delegate<void(const std::string&, const std::string&)>(
                this, name,
                [this, name](const std::string& s, const std::string& r) { events.push_back(std::string(name) + " " + s + " " + r); });
        };
        SaveSlotManager::OnSlotChangedHandle().Add(slot("changed"));
        SaveSlotManager::OnSlotSaveSuccessHandle().Add(slot("saved"));
        SaveSlotManager::OnSlotSaveFailHandle().Add(error("saveFail"));
        SaveSlotManager::OnSlotLoadSuccessHandle().Add(slot("loaded"));
        SaveSlotManager::OnSlotLoadFailHandle().Add(error("loadFail"));
        SaveSlotManager::OnSlotDeleteSuccessHandle().Add(slot("deleted"));
        SaveSlotManager::OnSlotDeleteFailHandle().Add(error("deleteFail"));
    }
    // The "caller" prefix tells these callbacks apart from the static listeners in the shared
    // list.
    BaseSaveData::SuccessHandle Ok() {
        return [this](const std::string& s) { events.push_back("caller ok " + s); };
    }
    BaseSaveData::ErrorHandle Fail() {
        return [this](const std::string& s, const std::string& r) { events.push_back("caller fail " + s + " " + r); };
    }
    // Parses twice, because the value of "SlotDescription" is itself JSON text inside a string. A
    // missing key or empty text throws and fails the test, so a result also proves that the file
    // was written in full.
    nlohmann::json Descriptions() {
        return nlohmann::json::parse(ReadSaveJson("slotDescription.sav").at("SlotDescription").get<std::string>());
    }
    std::vector<std::string> events;
};

TEST_F(SaveSlotManagerTest, SaveWithDescriptionAndPictureKeepsBothAndAnnouncesTheChangeFirst) {
    ASSERT_EQ(Login(true), "");
    SaveDataManager::SetData("status_0001", 1);
    SlotParamData param{kPicture, "Chapter 2"};
    SaveSlotManager::SaveSlot("C2S1", &param, Ok(), Fail());

    EXPECT_EQ(events, (std::vector<std::string>{"changed C2S1", "saved C2S1", "caller ok C2S1"}));
    EXPECT_EQ(ReadSaveJson("savedata_C2S1.sav"), nlohmann::json({{"status_0001", "1"}}));
    EXPECT_EQ(ReadSave("capture/C2S1.png"), std::string(kPicture.begin(), kPicture.end()));
    EXPECT_EQ(Descriptions(), nlohmann::json({{"C2S1", "Chapter 2"}}));
    // The slot save writes the slot file only; the change stays pending for the working file.
    auto& working = dynamic_cast<BaseAutoSaveData&>(SaveDataManager::Default());
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");
    EXPECT_TRUE(working.IsDirty());
    // Goes 0.1 seconds past the store's own interval, so the timed save runs and clears the dirty
    // mark whatever the interval is set to.
    StepSeconds(working.Setting().saveInterval + 0.1f);
    EXPECT_EQ(ReadSaveJson("savedata.sav"), nlohmann::json({{"status_0001", "1"}}));
    EXPECT_FALSE(working.IsDirty());

    auto* descriptions = SaveSlotManager::SlotDescriptionData();
    ASSERT_NE(descriptions, nullptr);
    auto got = descriptions->GetSlotParamData("C2S1");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->info, "Chapter 2");
    EXPECT_EQ(got->iconPng, kPicture);
    EXPECT_EQ(descriptions->ExistSlotCount(), 1);
    // For an unknown slot one getter gives null and the other an empty string, so callers must
    // check each in its own way.
    EXPECT_EQ(descriptions->GetSlotParamData("C3S1"), nullptr);
    EXPECT_EQ(descriptions->GetSlotParam("C3S1"), "");

    // A new run reads the description and the picture back from disk.
    Restart();
    ASSERT_EQ(Login(true), "");
    // Fetched again because `descriptions` was taken before the restart.
    got = SaveSlotManager::SlotDescriptionData()->GetSlotParamData("C2S1");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->info, "Chapter 2");
    EXPECT_EQ(got->iconPng, kPicture);
}

TEST_F(SaveSlotManagerTest, DescriptionIsKeptOnlyWhenGivenWithText) {
    ASSERT_EQ(Login(true), "");
    struct Case {
        const char* slot;
        bool withParam;
        const char* info;
        bool picture;
    };
    // Text and picture are independent: C2S1 has a picture but no text and gets only the image
    // file, while C3S1 has text but no picture and gets only the description entry.
    const Case cases[] = {{"C1S1", false, "", false}, {"C2S1", true, "", true}, {"C3S1", true, "Chapter 3", false}};
    for (const auto& c : cases) {
        SlotParamData param;
        param.info = c.info;
        if (c.picture) param.iconPng = kPicture;
        // For C1S1 `param` exists but null is passed, which is the case of a caller giving no
        // details.
        SaveSlotManager::SaveSlot(c.slot, c.withParam ? &param : nullptr);
        EXPECT_TRUE(SaveSlotManager::HasSlot(c.slot)) << c.slot;
        EXPECT_EQ(fs::exists(SaveFolder() / "capture" / (std::string(c.slot) + ".png")), c.picture) << c.slot;
    }
    EXPECT_EQ(Descriptions(), nlohmann::json({{"C3S1", "Chapter 3"}}));
    auto got = SaveSlotManager::SlotDescriptionData()->GetSlotParamData("C3S1");
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->iconPng.empty());
    EXPECT_EQ(SaveSlotManager::SlotDescriptionData()->GetSlotSaveParam("C3S1"), nullptr);
}

TEST_F(SaveSlotManagerTest, DeleteRemovesTheFileAndAnyDescription) {
    ASSERT_EQ(Login(true), "");
    SlotParamData param{{}, "Chapter 1"};
    SaveSlotManager::SaveSlot("C1S1", &param);
    SaveSlotManager::SaveSlot("C2S1", nullptr);
    events.clear();

    // C2S1 has no description, so its deletion must succeed without one and leave the entry of
    // C1S1 alone.
    SaveSlotManager::DeleteSlot("C2S1", Ok(), Fail());
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata_C2S1.sav"));
    EXPECT_EQ(events, (std::vector<std::string>{"changed C2S1", "deleted C2S1", "caller ok C2S1"}));
    EXPECT_EQ(Descriptions(), nlohmann::json({{"C1S1", "Chapter 1"}}));

    SaveSlotManager::DeleteSlot("C1S1");
    EXPECT_FALSE(SaveSlotManager::HasSlot("C1S1"));
    // Removing the last entry leaves an empty object in the file, not a missing key.
    EXPECT_EQ(Descriptions(), nlohmann::json::object());
    EXPECT_EQ(SaveSlotManager::SlotDescriptionData()->ExistSlotCount(), 0);
}

TEST_F(SaveSlotManagerTest, LoadOfAMissingSlotGivesEmptyContentWrittenAsTheWorkingFile) {
    ASSERT_EQ(Login(true), "");
    SaveDataManager::SetData("status_0001", 1);
    // Puts the value on disk first, so the "{}" found at the end proves that loading rewrote the
    // working file.
    SaveDataManager::SaveNow();
    SaveSlotManager::LoadSlot("C4S1", Ok(), Fail());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded C4S1", "caller ok C4S1"}));
    EXPECT_FALSE(SaveDataManager::HasData("status_0001"));
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");
}

TEST_F(SaveSlotManagerTest, UnreadableSlotFailsAndKeepsTheWorkingContent) {
    ASSERT_EQ(Login(true), "");
    SaveDataManager::SetData("status_0001", 1);
    WriteSave("savedata_C2S1.sav", "");  // empty: as unreadable as broken text
    SaveSlotManager::LoadSlot("C2S1", Ok(), Fail());
    const std::string reason = "存档读取失败:unreadable save file " + (SaveFolder() / "savedata_C2S1.sav").string() + " was kept as " +
                               (SaveFolder() / "savedata_C2S1.sav.corrupt").string();
    EXPECT_EQ(events, (std::vector<std::string>{"loadFail C2S1 " + reason, "caller fail C2S1 " + reason}));
    // The value was set but not saved, so it has to survive the failed load in memory.
    EXPECT_EQ(SaveDataManager::GetData("status_0001", 0), 1);
}

TEST_F(SaveSlotManagerTest, CorruptSlotIsKeptAsideAndTheWorkingFileStaysAsItWas) {
    ASSERT_EQ(Login(true), "");
    SaveDataManager::SetData("status_0001", 1);
    SaveDataManager::SaveNow();
    const std::string working = ReadSave("savedata.sav");
    // The first text breaks JSON syntax; the second is well formed except for the byte FF, which
    // is not valid UTF-8.
    for (const std::string& broken : {std::string("{not json"), std::string("{\"A\":\"\xFF\"}")}) {
        SCOPED_TRACE(broken);
        // Removes the copy set aside by the previous pass, so the comparison below sees the one
        // from this pass.
        fs::remove(SaveFolder() / "savedata_C2S1.sav.corrupt");
        WriteSave("savedata_C2S1.sav", broken);
        events.clear();
        SaveSlotManager::LoadSlot("C2S1", Ok(), Fail());
        // Stops here if an event is missing, since the next lines index into the list.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].rfind("loadFail C2S1 存档读取失败:", 0), 0u) << events[0];
        EXPECT_NE(events[0].find("savedata_C2S1.sav.corrupt"), std::string::npos) << events[0];
        EXPECT_EQ(events[1].rfind("caller fail C2S1", 0), 0u);
        EXPECT_EQ(SaveDataManager::GetData("status_0001", 0), 1);
        EXPECT_EQ(ReadSave("savedata.sav"), working);
        EXPECT_EQ(ReadSave("savedata_C2S1.sav.corrupt"), broken);
        // The unreadable file is moved, not copied, so its old name is free again.
        EXPECT_FALSE(fs::exists(SaveFolder() / "savedata_C2S1.sav"));
    }
}

TEST_F(SaveSlotManagerTest, StoreWithoutSlotsRefusesWithoutEventsOrCallbacks) {
    // Before login the working store is the placeholder, which has no slots.
    SaveSlotManager::SaveSlot("C1S1", nullptr, Ok(), Fail());
    // Even the Fail callback stays silent; the refusal shows only in the log, so callers cannot
    // wait for an answer.
    SaveSlotManager::LoadSlot("C1S1", Ok(), Fail());
    EXPECT_TRUE(events.empty()) << events.size();
    EXPECT_TRUE(log.Contains("该存档模块不支持槽!"));
    EXPECT_FALSE(SaveSlotManager::IsEnable());
    EXPECT_FALSE(SaveSlotManager::HasSlot("C1S1"));
}

TEST_F(SaveSlotManagerTest, SlotsWithoutDescriptionStoreStillSaveAndDelete) {
    ASSERT_EQ(Login(false), "");
    SlotParamData param{{}, "lost"};
    // With no description store the text "lost" is dropped, yet the save succeeds and raises the
    // same events in the same order.
    SaveSlotManager::SaveSlot("C1S1", &param, Ok());
    SaveSlotManager::DeleteSlot("C1S1", Ok());
    EXPECT_EQ(events,
              (std::vector<std::string>{"changed C1S1", "saved C1S1", "caller ok C1S1", "changed C1S1", "deleted C1S1", "caller ok C1S1"}));
    EXPECT_FALSE(fs::exists(SaveFolder() / "slotDescription.sav"));
}

TEST_F(SaveSlotManagerTest, DescriptionTextIsReadLeniently) {
    struct Case {
        const char* stored;
        nlohmann::json expected;
    };
    // Text "null", empty text and a missing key all give no entries. In the last case the number 7
    // is skipped, and "One" beside it is kept.
    const Case cases[] = {
        {R"({"SlotDescription":"null"})", nlohmann::json::object()},
        {R"({"SlotDescription":""})", nlohmann::json::object()},
        {R"({})", nlohmann::json::object()},
        {R"({"SlotDescription":"{\"C1S1\":\"One\",\"C2S1\":7}"})", {{"C1S1", "One"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The file must be in place before Login, which is when the description store is read, so
        // each case begins a new run.
        Restart();
        WriteSave("slotDescription.sav", c.stored);
        ASSERT_EQ(Login(true), "");
        EXPECT_EQ(nlohmann::json(*SaveSlotManager::SlotDescriptionData()->SlotDatas()), c.expected);
        // Stored "{}" has no "SlotDescription" key for Descriptions() to read, so passing here
        // means the cleaned text has been written back.
        EXPECT_EQ(Descriptions(), c.expected);
    }
}

TEST_F(SaveSlotManagerTest, InitReplacesTheDescriptionStore) {
    auto first = std::make_shared<SaveDataForFile>("", data.str(), "first", nullptr);
    SaveSlotManager::Init(first);
    auto* firstData = SaveSlotManager::SlotDescriptionData();
    ASSERT_EQ(first->SubSaveDatas().size(), 1u);
    // The store was attached but not loaded, which gives nullopt and not an empty map; the count
    // still answers 0.
    EXPECT_EQ(firstData->SlotDatas(), std::nullopt);
    EXPECT_EQ(firstData->ExistSlotCount(), 0);

    auto second = std::make_shared<SaveDataForFile>("", data.str(), "second", nullptr);
    SaveSlotManager::Init(second);
    // Init must detach its data from the previous store, or both stores would carry it.
    EXPECT_TRUE(first->SubSaveDatas().empty());
    EXPECT_EQ(SaveSlotManager::SlotDescriptionFileData(), second.get());
    EXPECT_EQ(second->SubSaveDatas().size(), 1u);
    // Null is accepted and switches the descriptions off, so SlotDescriptionData() has to be
    // checked before use.
    SaveSlotManager::Init(nullptr);
    EXPECT_FALSE(SaveSlotManager::IsEnable());
    EXPECT_EQ(SaveSlotManager::SlotDescriptionData(), nullptr);
}

}  // namespace
