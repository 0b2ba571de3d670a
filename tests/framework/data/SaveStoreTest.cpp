/*
 * Drives save stores through whole cycles: keyed values are set in memory, written as JSON text
 * into a temporary data folder, and checked in the file or through a second store opened over the
 * same folder. The fixture owns one file store at a time, and making another frees the one before
 * it, so older references die there. Manager singletons mirror one value each and log their hooks
 * to a shared journal, which lets whole call orders be compared. Autosave timing is tested by
 * stepping frames, while failed writes and fixed dates come from static hooks that have to be
 * cleared after a test. The preference store and the dictionary converter are tested at the end.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/Time.h"
#include "framework/data/DesHelper.h"
#include "framework/data/SaveDataForFile.h"
#include "framework/data/SaveDataForPlayerPres.h"
#include "framework/data/SubSaveData.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using namespace Keshgame;

namespace {

// Binary mode keeps the bytes exactly as they are on disk. A file that cannot be opened gives an
// empty string, so tests that must tell missing from empty also ask fs::exists.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sub-save-data that records its hooks into a shared journal.
std::vector<std::string> journal;

// Mirrors a single string under its own name as the key: the before-save hook pushes it into the
// owning store and the after-load hook pulls it back. The owner is checked first because a manager
// may have no store, for example after its store was disposed.
template <class T>
class Recorded : public SubSaveData<T> {
public:
    std::string name;
    std::string value;
    int inits = 0;

protected:
    void OnInitHandle() override {
        ++inits;
        journal.push_back(name + ".init");
    }
    // Runs while the store is collecting its content, so a value changed just on the manager still
    // reaches the file without a separate SetString by the test.
    void OnSaveBeforeHandle(const std::string&) override {
        journal.push_back(name + ".before");
        if (this->owner) this->owner->SetString(name, value);
    }
    void OnSaveAfterHandle(const std::string&) override { journal.push_back(name + ".after"); }
    // A key missing from the loaded content gives the empty default, so a load also wipes whatever
    // value the manager held before.
    void OnLoadAfterHandle(const std::string&) override {
        journal.push_back(name + ".load");
        if (this->owner) value = this->owner->GetString(name, "");
    }
    // Clearing the copy matters because the next before-save hook would otherwise write the
    // deleted text back into the store.
    void OnDataDeletedHandle() override {
        journal.push_back(name + ".deleted");
        value.clear();
    }
};

// Each manager passes itself as the template argument, which gives it an Instance() of its own
// instead of one shared by the three.
struct ManagerA : Recorded<ManagerA> {};
struct ManagerB : Recorded<ManagerB> {};
struct ManagerC : Recorded<ManagerC> {};

class SaveStoreTest : public kesh::test::EngineTest {
protected:
    void SetUp() override {
        // With frames of a tenth of a second, the timing tests keep a margin of one or two frames
        // on either side of the five-second autosave interval.
        frameDelta = 0.1f;
        EngineTest::SetUp();
        journal.clear();
        // The name is both the journal prefix and the storage key, so it has to be set before a
        // manager is registered with a store.
        ManagerA::Instance().name = "A";
        ManagerB::Instance().name = "B";
        ManagerC::Instance().name = "C";
    }
    void TearDown() override {
        // Both hooks are static. One left in place would make writes fail, or dates stand still,
        // in whichever test runs next.
        kesh::EngineAccess::BeforeRename<kesh::FileSystem>() = nullptr;
        SaveDataForFile::Internal_Clock() = nullptr;
        // The store goes while the engine is still up; the base teardown comes after it.
        store.reset();
        EngineTest::TearDown();
    }

    // Replaces the fixture's store and returns a reference that stays valid until the next
    // MakeStore or store.reset(). The write counter is subscribed before the caller can load, so
    // the save made by the first load is counted too. It is not reset here and adds up over
    // several stores.
    SaveDataForFile& MakeStore(const std::string& name = "savedata", const std::string& user = "",
                               std::shared_ptr<BaseSaveSetting> setting = nullptr) {
        store = std::make_unique<SaveDataForFile>(user, data.str(), name, setting);
        store->OnSaveSuccessHandle.Add(kesh::Delegate<void(const std::string&)>(this, "writes", [this](const std::string&) { ++writes; }));
        return *store;
    }
    // Returns true if the success callback ran before LoadData came back. The callbacks capture a
    // local by reference, so this helper depends on loading being synchronous. A failure leaves
    // its reason in failReason.
    bool Load(const std::string& slot = "") {
        bool ok = false;
        store->LoadData(
            slot, [&](const std::string&) { ok = true; }, [&](const std::string&, const std::string& reason) { failReason = reason; });
        return ok;
    }
    fs::path SaveFolder() const { return data.path() / "savedatas"; }

    std::unique_ptr<SaveDataForFile> store;
    int writes = 0;
    std::string failReason;
};

// The file name joins store name, user id and slot with underscores and leaves out the empty
// parts, so user u7 without a slot gives savedata_u7.sav.
TEST_F(SaveStoreTest, FileNamesOfStoresSlotsPicturesAndBackups) {
    struct Case {
        const char* name;
        const char* user;
        const char* slot;
        const char* file;
    };
    const Case cases[] = {
        {"savedata", "", "", "savedatas/savedata.sav"},
        {"savedata", "u7", "", "savedatas/savedata_u7.sav"},
        {"savedata", "", "C1S1", "savedatas/savedata_C1S1.sav"},
        {"settings", "", "", "savedatas/settings.sav"},
    };
    for (const auto& c : cases) {
        auto& s = MakeStore(c.name, c.user);
        EXPECT_EQ(s.GetFilePath(c.slot), (data.path() / c.file).string()) << c.file;
    }
    auto& s = MakeStore();
    EXPECT_EQ(s.GetCapturePath("C1S1"), (data.path() / "savedatas/capture/C1S1.png").string());
    struct Stamp {
        int y, mo, d, h, mi;
        const char* name;
    };
    // The stamp puts year, month, day, hour and minute together without zero padding: 7 March 2024
    // at 09:05 becomes 2024 3 7 9 5, hence 20243795. Different minutes can therefore share one
    // stamp, which the backup test further down relies on.
    for (const Stamp& st : {Stamp{2024, 12, 25, 18, 30, "savedata_202412251830.sav"}, Stamp{2024, 3, 7, 9, 5, "savedata_20243795.sav"}}) {
        SaveDataForFile::Internal_Clock() = [st] {
            std::tm tm{};
            // std::tm counts years from 1900 and months from 0, so December 2024 is stored as 124
            // and 11.
            tm.tm_year = st.y - 1900, tm.tm_mon = st.mo - 1, tm.tm_mday = st.d, tm.tm_hour = st.h, tm.tm_min = st.mi;
            return tm;
        };
        EXPECT_EQ(s.BackupFilePath(), (data.path() / "savedatas_backup" / st.name).string());
    }
}

// A missing file counts as a successful load of empty content, and the load then saves, which
// creates the file without waiting for the autosave interval.
TEST_F(SaveStoreTest, MissingFileLoadsEmptyAndIsWrittenAtOnce) {
    auto& s = MakeStore();
    EXPECT_TRUE(Load());
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav"), "{}");
}

TEST_F(SaveStoreTest, ValuesAreTextAndNumbersReadLeniently) {
    auto& s = MakeStore();
    Load();
    s.SetInt("A", 5);
    s.SetBool("B", true);
    s.SetString("C", "not a number");
    s.SetFloat("V", 0.5f);
    s.SaveDataNow();
    // The file is parsed by a plain JSON reader to show that numbers and booleans are stored as
    // strings: 5 as "5", true as "1".
    auto j = nlohmann::json::parse(ReadAll(SaveFolder() / "savedata.sav"));
    EXPECT_EQ(j["A"], "5");
    EXPECT_EQ(j["B"], "1");
    EXPECT_EQ(j["V"], "0.5");
    EXPECT_FLOAT_EQ(s.GetFloat("C", 1), 0);  // present but not a number: 0, not the default
    EXPECT_FLOAT_EQ(s.GetFloat("Missing", 1), 1);
    EXPECT_EQ(s.GetInt("A", 0), 5);
    EXPECT_TRUE(s.GetBool("B"));
    EXPECT_TRUE(s.GetBool("Missing", true));
}

TEST_F(SaveStoreTest, JsonTextRoundTripsEveryCharacter) {
    auto& s = MakeStore();
    Load();
    // Mixes characters that JSON has to escape, a control character, a multi-byte character and a
    // piece of text that itself looks like JSON and must stay a string.
    const std::string tricky = std::string("q\"b\\n\nr\rt\tc") + '\x01' + "门{\"k\":[1]}";
    s.SetString("key \"quoted\"", tricky);
    s.SetString("plain", "");
    // Comparing parsed objects instead of text leaves key order and the choice of escapes open.
    EXPECT_EQ(nlohmann::json::parse(s.JsonData()), (nlohmann::json{{"key \"quoted\"", tricky}, {"plain", ""}}));
    s.SaveDataNow();
    // This frees the store behind s, so the value read below can come only from the file.
    auto& again = MakeStore();
    Load();
    EXPECT_EQ(again.GetString("key \"quoted\""), tricky);
}

// HasKey adds the user prefix to the name it is given, while HasData looks for the stored key as
// it stands. For user u1 the entry "A" is kept as "u1_A".
TEST_F(SaveStoreTest, UserIdPrefixesEveryKey) {
    auto& s = MakeStore("savedata", "u1");
    Load();
    s.SetInt("A", 3);
    EXPECT_TRUE(s.HasKey("A"));
    EXPECT_FALSE(s.HasData("A"));
    EXPECT_TRUE(s.HasData("u1_A"));
}

TEST_F(SaveStoreTest, TwoChangesOneSecondApartGiveOneWriteAfterTheInterval) {
    auto& s = MakeStore();
    Load();  // saves at once: the next autosave is due 5 s later
    writes = 0;
    StepSeconds(1);
    s.SetInt("A", 1);
    StepSeconds(1);
    s.SetInt("B", 2);
    // 1 + 1 + 2.9 makes 4.9 s since the save done by the load, just short of five. The next 0.3 s
    // passes the limit, so the second change at 2 s did not push the deadline back.
    StepSeconds(2.9f);
    EXPECT_EQ(writes, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(s.IsDirty());
    // Two more intervals pass with nothing dirty, and an unchanged store is not written again.
    StepSeconds(10);
    EXPECT_EQ(writes, 1);
}

TEST_F(SaveStoreTest, AutosaveClockStopsWithTimeScaleZero) {
    auto& s = MakeStore();
    Load();
    writes = 0;
    s.SetInt("A", 1);
    // The autosave interval runs on scaled time, so ten seconds at scale zero bring the pending
    // change no closer to being written.
    kesh::Time::SetTimeScale(0);
    StepSeconds(10);
    EXPECT_EQ(writes, 0);
    kesh::Time::SetTimeScale(1);
    StepSeconds(5.2f);
    EXPECT_EQ(writes, 1);
}

TEST_F(SaveStoreTest, SaveCycleOrderAndNoSaveWhileBusy) {
    auto& s = MakeStore();
    s.RegisterSubData(&ManagerA::Instance());
    s.RegisterSubData(&ManagerB::Instance());
    s.RegisterSubData(&ManagerC::Instance());
    // Registering the same instance again has no effect: its init hook has run once, and A appears
    // once in the save order below.
    s.RegisterSubData(&ManagerA::Instance());
    EXPECT_EQ(ManagerA::Instance().inits, 1);
    Load();
    journal.clear();
    int nested = 0;
    // The saving event comes before the sub data are asked for their values. If the nested call
    // were not dropped, it would raise this same event again and recurse without end.
    s.OnSavingHandle.Add(kesh::Delegate<void(const std::string&)>(this, "saving", [&](const std::string&) {
        journal.push_back("saving");
        int before = writes;
        s.SaveDataNow();  // dropped: the store is saving
        nested += writes - before;
    }));
    s.OnSaveSuccessHandle.Add(
        kesh::Delegate<void(const std::string&)>(this, "success", [&](const std::string&) { journal.push_back("success"); }));
    s.SaveDataNow();
    EXPECT_EQ(nested, 0);
    // Success is announced between the two hook rounds, so a success listener runs before the
    // managers' after-save hooks.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"saving", "A.before", "B.before", "C.before", "success", "A.after", "B.after", "C.after"}));
}

TEST_F(SaveStoreTest, LoadWritesBackBeforeItsSuccessReportsAndLateRegistrationReadsAtOnce) {
    fs::create_directories(SaveFolder());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store reads it.
    std::ofstream(SaveFolder() / "savedata.sav") << R"({"A":"alpha","B":"beta"})";
    auto& s = MakeStore();
    std::vector<std::string> order;
    s.OnSaveSuccessHandle.Add(kesh::Delegate<void(const std::string&)>(this, "o1", [&](const std::string&) { order.push_back("saved"); }));
    s.OnLoadSuccessHandle.Add(kesh::Delegate<void(const std::string&)>(this, "o2", [&](const std::string&) { order.push_back("loaded"); }));
    s.RegisterSubData(&ManagerA::Instance());
    // The content is written back first, then the load event is raised, and the caller's own
    // callback comes last. A null failure callback is accepted.
    s.LoadData([&](const std::string&) { order.push_back("callback"); }, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"saved", "loaded", "callback"}));
    EXPECT_EQ(ManagerA::Instance().value, "alpha");
    journal.clear();
    // The store is already loaded, so registration runs the load hook right after init and the
    // manager does not have to wait for another load.
    s.RegisterSubData(&ManagerB::Instance());
    EXPECT_EQ(journal, (std::vector<std::string>{"B.init", "B.load"}));
    EXPECT_EQ(ManagerB::Instance().value, "beta");
}

TEST_F(SaveStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directories(SaveFolder());
    // This is valid JSON, but "B" is a list and not text. One such value rejects the whole file,
    // including the readable "A".
    const std::string broken = R"({"A": "ok", "B": [1, 2]})";
    // An empty file (a crash or a full disk can leave one) is as unreadable as broken text.
    for (const std::string& text : {std::string(), std::string("{not json"), broken, std::string("[\"list\"]")}) {
        // Emptying the folder keeps a .corrupt file of the previous case from satisfying the
        // checks of this one.
        for (auto& e : fs::directory_iterator(SaveFolder())) fs::remove_all(e.path());
        std::ofstream(SaveFolder() / "savedata.sav") << text;
        auto& s = MakeStore();
        log.Clear();
        // The load still reports success: the store starts empty and writes "{}" at once, and the
        // old bytes survive because they are moved aside before that write.
        EXPECT_TRUE(Load()) << text;
        EXPECT_TRUE(s.CacheData().empty());
        ASSERT_TRUE(fs::exists(SaveFolder() / "savedata.sav.corrupt")) << text;
        EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav.corrupt"), text);
        EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav"), "{}");
        EXPECT_EQ(log.Count(kesh::LogType::Error, "savedata.sav.corrupt"), 1);
    }
}

TEST_F(SaveStoreTest, FileThatIsNotValidTextIsKeptAsideLikeUnreadableJson) {
    fs::create_directories(SaveFolder());
    using Bytes = std::string;
    struct Case {
        const char* what;
        // A std::string, and not a char pointer, because some cases hold zero bytes. Those are
        // built with an explicit length, since the text would otherwise end at the first zero.
        Bytes bytes;
    };
    const Case cases[] = {
        {"one invalid UTF-8 byte", Bytes("{\"A\":\"o\xFFk\"}")},    {"cut inside a character", Bytes("{\"A\":\"\xE5\x90")},
        {"GBK text", Bytes("{\"\xC3\xFB\":\"\xD6\xB5\"}")},         {"odd-length UTF-16", Bytes("\xFF\xFE{\0}", 5)},
        {"random bytes", Bytes("\x03\xC0\xAF\x80\x9C\x00\x11", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& e : fs::directory_iterator(SaveFolder())) fs::remove_all(e.path());
        std::ofstream(SaveFolder() / "savedata.sav", std::ios::binary) << c.bytes;
        auto& s = MakeStore();
        log.Clear();
        EXPECT_TRUE(Load());
        EXPECT_TRUE(s.CacheData().empty());
        EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav.corrupt"), c.bytes);
        EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav"), "{}");
        EXPECT_EQ(log.Count(kesh::LogType::Error, "savedata.sav.corrupt"), 1) << log.Joined();
        // Besides the log entry, the store keeps a notice naming the file set aside; it stays
        // empty after a normal load.
        EXPECT_NE(s.SetAsideNotice().find("savedata.sav.corrupt"), std::string::npos);
    }
    // The length-prefixed byte form still reads.
    for (auto& e : fs::directory_iterator(SaveFolder())) fs::remove_all(e.path());
    // The text has 10 characters, so the framed form is 11 bytes: one length byte and then the
    // JSON. The reader has to recognise it before judging the file unreadable.
    auto framed = BaseFileSaveData::StringToBytes(R"({"A":"ok"})");
    std::ofstream(SaveFolder() / "savedata.sav", std::ios::binary) << std::string(framed.begin(), framed.end());
    auto& s = MakeStore();
    EXPECT_TRUE(Load());
    EXPECT_EQ(s.GetString("A"), "ok");
    EXPECT_TRUE(s.SetAsideNotice().empty());
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata.sav.corrupt"));
}

TEST_F(SaveStoreTest, ReadLengthLineCountsCharacters) {
    auto setting = std::make_shared<BaseSaveSetting>();
    setting->debugMode = true;
    data.Write("savedatas/savedata.sav", R"({"名":"值"})");
    MakeStore("savedata", "", setting);
    EXPECT_TRUE(Load());
    // {"名":"值"} is 9 characters but 13 bytes in UTF-8, so a byte count would show up here as 13.
    EXPECT_EQ(log.Count("===数据量:9"), 1) << log.Joined();
}

TEST_F(SaveStoreTest, SlotSaveLeavesTheWorkingFileDirtyUntilItIsWritten) {
    auto& s = MakeStore();
    s.RegisterSubData(&ManagerA::Instance());
    Load();
    s.SetString("door", "open");
    ManagerA::Instance().value = "changed";
    ManagerA::Instance().SetDirty();
    s.SaveSlot("C1S1", nullptr, nullptr, nullptr);
    // A slot save runs the before-save hooks as well, which is how the manager's changed value
    // gets into the slot file.
    EXPECT_EQ(ReadAll(SaveFolder() / "savedata_C1S1.sav"), R"({"A":"changed","door":"open"})");
    // The slot went to a file of its own and the working file still lacks both changes, so
    // clearing the dirty state here would lose them for the autosave.
    EXPECT_TRUE(s.IsDirty());
    StepSeconds(5.2f);
    EXPECT_EQ(ReadAll(SaveFolder() / "savedata.sav"), R"({"A":"changed","door":"open"})");
    EXPECT_FALSE(s.IsDirty());
    // A slot save with nothing pending leaves nothing pending.
    s.SaveSlot("C1S2", nullptr, nullptr, nullptr);
    EXPECT_FALSE(s.IsDirty());
}

TEST_F(SaveStoreTest, ManagerOfADisposedOrDestroyedStoreHasNoOwner) {
    auto& s = MakeStore();
    s.RegisterSubData(&ManagerA::Instance());
    Load();
    EXPECT_EQ(ManagerA::Instance().Owner(), &s);
    // Disposing detaches the registered managers although the store object itself still exists.
    s.Dispose();
    EXPECT_EQ(ManagerA::Instance().Owner(), nullptr);
    // Internal_Init attaches the manager directly instead of through RegisterSubData, and its
    // owner must still become null once that store is destroyed.
    ManagerB::Instance().Internal_Init(&MakeStore());  // the first store is freed here
    store.reset();
    EXPECT_EQ(ManagerB::Instance().Owner(), nullptr);
    ManagerA::Instance().SaveNow();  // nothing to write through
    ManagerB::Instance().SaveNow();
}

TEST_F(SaveStoreTest, InterruptedWriteLeavesThePreviousFileLoadable) {
    auto& s = MakeStore();
    Load();
    s.SetString("A", "first");
    s.SaveDataNow();
    // Returning false stops the write just before the finished new file would take the old one's
    // place, so "first" is still what the save file holds.
    kesh::EngineAccess::BeforeRename<kesh::FileSystem>() = [](const std::string&) { return false; };
    s.SetString("A", "second");
    s.SaveDataNow();
    // Cleared before the next load, because loading writes the content back and would run into the
    // same failure.
    kesh::EngineAccess::BeforeRename<kesh::FileSystem>() = nullptr;
    auto& again = MakeStore();
    EXPECT_TRUE(Load());
    EXPECT_EQ(again.GetString("A"), "first");
}

TEST_F(SaveStoreTest, FailedWriteKeepsEverythingDirtyAndTheNextIntervalSucceeds) {
    auto& s = MakeStore();
    s.RegisterSubData(&ManagerA::Instance());
    Load();
    ManagerA::Instance().value = "changed";
    ManagerA::Instance().SetDirty();
    kesh::EngineAccess::BeforeRename<kesh::FileSystem>() = [](const std::string&) { return false; };
    int failures = 0;
    s.OnSaveErrorHandle.Add(kesh::Delegate<void(const std::string&, const std::string&)>(
        this, "fail", [&](const std::string&, const std::string&) { ++failures; }));
    writes = 0;
    StepSeconds(5.2f);
    // 5.2 s reaches two frames beyond the interval, yet there is one failure: a failed autosave
    // waits for a new interval and is not retried on the next frame.
    EXPECT_EQ(failures, 1);
    // Reported at error level without the debug switch too.
    EXPECT_FALSE(s.Setting().debugMode);
    EXPECT_EQ(log.Count(kesh::LogType::Error, "save data: 存档保存失败：cannot write "), 1) << log.Joined();
    // Both the store and the manager stay dirty, so the later attempt collects the manager's value
    // again and nothing has to be marked by hand.
    EXPECT_TRUE(s.IsDirty());
    EXPECT_TRUE(ManagerA::Instance().IsDirty());
    kesh::EngineAccess::BeforeRename<kesh::FileSystem>() = nullptr;
    StepSeconds(5.2f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(s.IsDirty());
    EXPECT_FALSE(ManagerA::Instance().IsDirty());
    EXPECT_EQ(nlohmann::json::parse(ReadAll(SaveFolder() / "savedata.sav"))["A"], "changed");
}

TEST_F(SaveStoreTest, SlotsPicturesAndDelete) {
    auto& s = MakeStore();
    Load();
    s.SetString("A", "slot data");
    SlotSaveParam param;
    // The bytes need not form a complete picture; they are just compared after a round trip
    // through the capture file.
    param.iconPng = {0x89, 'P', 'N', 'G'};
    std::string savedSlot;
    s.SaveSlot(
        "C1S1", &param, [&](const std::string& slot) { savedSlot = slot; }, nullptr);
    EXPECT_EQ(savedSlot, "C1S1");
    EXPECT_TRUE(s.HasSlot("C1S1"));
    EXPECT_EQ(s.Internal_LoadSlotSaveParam("C1S1").iconPng, param.iconPng);
    s.SetString("A", "working");
    // Loading the slot replaces the content in memory, so the unsaved "working" value is gone.
    EXPECT_TRUE(Load("C1S1"));
    EXPECT_EQ(s.GetString("A"), "slot data");
    // The loaded slot is written back at once as the working file.
    EXPECT_EQ(nlohmann::json::parse(ReadAll(SaveFolder() / "savedata.sav"))["A"], "slot data");
    // Deleting a slot removes its data file and leaves the captured picture in place.
    s.DeleteSlot("C1S1", nullptr, nullptr);
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata_C1S1.sav"));
    EXPECT_TRUE(fs::exists(SaveFolder() / "capture/C1S1.png"));
    // Loading a missing slot empties the content and succeeds.
    EXPECT_TRUE(Load("C9S9"));
    EXPECT_TRUE(s.CacheData().empty());
}

TEST_F(SaveStoreTest, BackupsNeverReplaceOneOfAnotherMinute) {
    auto setting = std::make_shared<SaveSettingForFile>();
    setting->autoBackup = true;
    MakeStore("savedata", "", setting);
    Load();  // writes the file that later loads back up
    // 1 November 01:05 and 11 January 01:05 both stamp as 2024 11 1 1 5.
    auto at = [](int mon, int day) {
        std::tm tm{};
        // A tm_isdst of -1 lets mktime work out whether daylight saving time applies to that date.
        tm.tm_year = 124, tm.tm_mon = mon - 1, tm.tm_mday = day, tm.tm_hour = 1, tm.tm_min = 5, tm.tm_isdst = -1;
        return tm;
    };
    // Takes the date by value because mktime normalises the structure it is given, then turns the
    // local time into the clock that file times use.
    auto fileTime = [](std::tm tm) { return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&tm))); };
    fs::path backups = data.path() / "savedatas_backup";
    auto count = [&] { return std::distance(fs::directory_iterator(backups), fs::directory_iterator{}); };
    // The clock refers to the local helper, so it must not be called after this test has ended;
    // TearDown clears it.
    SaveDataForFile::Internal_Clock() = [&] { return at(11, 1); };
    Load();
    ASSERT_TRUE(fs::exists(backups / "savedata_202411115.sav"));
    // The backup was really written just now, whatever the fake clock says. Its file time is set
    // to the fake minute so that the next load sees a backup of the same minute.
    fs::last_write_time(backups / "savedata_202411115.sav", fileTime(at(11, 1)));
    Load();  // the same minute: replaced
    EXPECT_EQ(count(), 1);
    // The replacement has a fresh file time, so it has to be set back to 1 November before the
    // clock moves to the colliding date.
    fs::last_write_time(backups / "savedata_202411115.sav", fileTime(at(11, 1)));
    SaveDataForFile::Internal_Clock() = [&] { return at(1, 11); };
    Load();  // another minute with the same stamp: kept, the new one gets a counter
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(fs::exists(backups / "savedata_202411115_1.sav"));
}

TEST_F(SaveStoreTest, EncipheredEntriesAgreeOnEveryKeyedOperation) {
    auto setting = std::make_shared<BaseSaveSetting>();
    // DES works with a key and an initialisation vector of eight bytes each, and both settings
    // below have that length.
    setting->encryptType = EncryptType::DES;
    setting->encryptKey = "k3sh-key";
    setting->encryptIV = "k3sh-iv!";
    auto& s = MakeStore("savedata", "", setting);
    Load();
    s.SetInt("Level", 7);
    s.SetFloat("Volume", 0.25f);
    // Names are enciphered along with values, so a lookup has to encipher the requested name in
    // the same way to find its entry.
    EXPECT_TRUE(s.HasKey("Level"));
    EXPECT_EQ(s.GetInt("Level", 0), 7);
    EXPECT_FLOAT_EQ(s.GetFloat("Volume", 1), 0.25f);
    s.SaveDataNow();
    std::string file = ReadAll(SaveFolder() / "savedata.sav");
    EXPECT_EQ(file.find("Level"), std::string::npos);
    auto& again = MakeStore("savedata", "", setting);
    Load();
    EXPECT_EQ(again.GetInt("Level", 0), 7);
    again.DeleteKey("Level");
    EXPECT_FALSE(again.HasKey("Level"));
    // A value that does not decipher with the configured key is reported, not read as text.
    std::string key = tavrin::Encryption::DesHelper::Encrypt("x", setting->encryptKey, setting->encryptIV);
    again.ForceLoadData(nlohmann::json{{key, "bm90IGNpcGhlcg=="}}.dump());
    log.Clear();
    // The entry exists, so the caller's default is not used; a value that cannot be deciphered
    // reads as empty text.
    EXPECT_EQ(again.GetString("x", "default"), "");
    EXPECT_EQ(log.Count(kesh::LogType::Error, "does not decipher"), 1);
}

TEST_F(SaveStoreTest, LengthPrefixedTextForm) {
    for (size_t n : {0u, 5u, 127u, 128u, 300u, 20000u}) {
        std::string text(n, 'x');
        auto bytes = BaseFileSaveData::StringToBytes(text);
        // The length prefix holds seven bits a byte: 127 fits in one, 128 needs two, and from
        // 16384 on it takes three. A text of 300 characters therefore becomes 302 bytes.
        EXPECT_EQ(bytes.size(), n + (n < 128 ? 1 : n < 16384 ? 2 : 3));
        EXPECT_EQ(BaseFileSaveData::BytesToString(bytes), text);
    }
    // The prefix announces five characters and one follows, so the result is empty and not the
    // partial "a".
    EXPECT_EQ(BaseFileSaveData::BytesToString({0x05, 'a'}), "");  // cut short
}

TEST_F(SaveStoreTest, PreferenceStoreStoreIsPreparedAndRefusesToDeleteAll) {
    SaveDataForPlayerPres prefs("", nullptr);
    // The preference store counts as loaded straight after construction, so values can be set
    // without a LoadData call.
    EXPECT_TRUE(prefs.IsLoaded());
    EXPECT_FALSE(prefs.IsSaving());
    prefs.SetInt("Keep", 4);
    EXPECT_TRUE(prefs.IsDirty());
    // Deleting everything is refused with an error and the stored 4 remains. Slots are turned down
    // the same way below, and the null callbacks do no harm.
    prefs.DeleteAll();
    EXPECT_EQ(prefs.GetInt("Keep", 0), 4);
    EXPECT_EQ(log.Count(kesh::LogType::Error, "不允许PlayerPres删除所有数据"), 1);
    prefs.SaveSlot("S", nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Count(kesh::LogType::Error, "该存档模块不支持槽!"), 1);
    prefs.Dispose();
}

TEST_F(SaveStoreTest, SubSaveDataTreeForwardsParentFirst) {
    struct Parent : Recorded<Parent> {
    protected:
        void OnInitHandle() override {
            // The base hook comes first so that the parent is journalled before the children it
            // creates.
            Recorded<Parent>::OnInitHandle();
            CreateChildren(&ManagerA::Instance());
            CreateChildren(&ManagerB::Instance());
            // Adding the same child a second time is ignored, which leaves two children.
            CreateChildren(&ManagerA::Instance());
        }
    };
    Parent::Instance().name = "P";
    auto& s = MakeStore();
    Load();
    journal.clear();
    s.RegisterSubData(&Parent::Instance());
    EXPECT_EQ(Parent::Instance().Children().size(), 2u);
    // The whole tree is initialised before any of it is loaded, so children created in the
    // parent's init hook still get their load call.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.init", "A.init", "B.init", "P.load", "A.load", "B.load"}));
    ManagerB::Instance().SetDirty(true);
    // A dirty child makes its parent report dirty too, and the save further down clears that state
    // again.
    EXPECT_TRUE(Parent::Instance().IsDirty());
    journal.clear();
    s.SaveDataNow();
    EXPECT_EQ(journal, (std::vector<std::string>{"P.before", "A.before", "B.before", "P.after", "A.after", "B.after"}));
    EXPECT_FALSE(Parent::Instance().IsDirty());
    journal.clear();
    s.DeleteAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"P.deleted", "A.deleted", "B.deleted"}));
    s.Dispose();
}

TEST(CustomDictionaryConverter, PairsRoundTripAndNull) {
    std::optional<std::map<std::string, int>> dict = std::map<std::string, int>{{"x", 1}, {"y", 2}};
    auto j = CustomDictionaryConverter::WriteJson(dict);
    // The map becomes a list of Key and Value pairs, not a JSON object.
    EXPECT_EQ(j.dump(), R"([{"Key":"x","Value":1},{"Key":"y","Value":2}])");
    std::optional<std::map<std::string, int>> back;
    EXPECT_TRUE(CustomDictionaryConverter::ReadJson(j, back));
    EXPECT_EQ(back, dict);
    // JSON null is valid input: it returns true and leaves the optional without a value.
    EXPECT_TRUE(CustomDictionaryConverter::ReadJson(nlohmann::json(nullptr), back));
    EXPECT_FALSE(back.has_value());
    kesh::LogCapture log;
    EXPECT_FALSE(CustomDictionaryConverter::ReadJson(nlohmann::json::parse(R"([{"Key":"x","Value":1},{"Key":"x","Value":2}])"), back));
}

TEST(CustomDictionaryConverter, MalformedPairsAreLoggedAndReadAsNothing) {
    const char* const cases[] = {
        R"([1])",
        R"([{"Key":"x"}])",
        R"([{"Value":1}])",
        R"([{"Key":1,"Value":1}])",
        R"([{"Key":"x","Value":"one"}])",
        R"({"a":1})",
        R"([{"Key":"x","Value":1},{"Key":"x","Value":2}])",
    };
    for (const char* text : cases) {
        kesh::LogCapture log;
        // Starts out filled, so the check below proves that a failed read clears the target
        // instead of leaving old entries in it.
        std::optional<std::map<std::string, int>> out = std::map<std::string, int>{{"old", 0}};
        EXPECT_FALSE(CustomDictionaryConverter::ReadJson(nlohmann::json::parse(text), out)) << text;
        EXPECT_FALSE(out.has_value()) << text;
        EXPECT_EQ(log.Count(kesh::LogType::Error, "dictionary"), 1) << text << log.Joined();
    }
}

}  // namespace
