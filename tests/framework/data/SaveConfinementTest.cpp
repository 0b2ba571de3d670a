#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MemoryFiles.h"
#include "framework/data/SaveDataForFile.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using namespace Keshgame;

namespace {

void Touch(const fs::path& p, std::chrono::seconds age) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - age);
}

// Every file and folder under `root`, relative to it.
std::vector<std::string> Listing(const fs::path& root) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root)) out.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

class SaveConfinementTest : public kesh::test::EngineTest {
protected:
    void TearDown() override {
        store.reset();
        EngineTest::TearDown();
    }
    // The store sits one folder down, so a name that climbs out has somewhere to land in the test's folder.
    SaveDataForFile& MakeStore() {
        store = std::make_unique<SaveDataForFile>("", (data.path() / "game").string(), "savedata", nullptr);
        return *store;
    }
    fs::path SaveFolder() const { return data.path() / "game" / "savedatas"; }
    std::unique_ptr<SaveDataForFile> store;
};

// A slot name that is not a plain file name is refused for every slot operation, with an error
// naming it; nothing is written, read or removed anywhere.
TEST_F(SaveConfinementTest, SlotNamesThatLeaveTheSaveFolderAreRefused) {
    const std::string names[] = {"../../../OUTSIDE", "../victim", "a/b", "..\\..\\x", "/tmp/abs", std::string("C1\0S1", 5), ".."};
    auto& s = MakeStore();
    s.LoadData("", nullptr, nullptr);
    s.SetString("kept", "1");
    s.SaveDataNow();
    // Where a climbing deletion would land.
    Touch(data.path() / "victim.sav", std::chrono::seconds(0));
    fs::create_directories(SaveFolder() / "savedata_..");
    std::vector<std::string> before = Listing(data.path());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log.Clear();
        std::string reason;
        bool saved = false;
        s.SaveSlot(name, nullptr, [&](const std::string&) { saved = true; }, [&](const std::string&, const std::string& r) { reason = r; });
        EXPECT_FALSE(saved);
        EXPECT_NE(reason.find("save slot name: the name \""), std::string::npos) << reason;
        EXPECT_NE(reason.find("; refused"), std::string::npos) << reason;

        bool deleted = false;
        reason.clear();
        s.DeleteSlot(name, [&](const std::string&) { deleted = true; }, [&](const std::string&, const std::string& r) { reason = r; });
        EXPECT_FALSE(deleted);
        EXPECT_FALSE(reason.empty());
        EXPECT_FALSE(s.HasSlot(name));

        bool loaded = false;
        s.LoadSlot(name, [&](const std::string&) { loaded = true; }, nullptr);
        EXPECT_FALSE(loaded);
        EXPECT_GE(log.Count(kesh::LogType::Error, "save slot name: the name"), 3) << log.Joined();
        EXPECT_EQ(Listing(data.path()), before);
    }
    EXPECT_EQ(s.GetString("kept"), "1");
}

// A store whose file holds such a name (the chapter's slot, say) keeps its other values, and
// saving under that name fails without touching the file.
TEST_F(SaveConfinementTest, AStoredHostileSlotNameLeavesTheOtherSettingsAlone) {
    fs::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / "savedata.sav") << R"({"ChapterSlotId":"../../../../OUTSIDE","Volume":"0.5"})";
    auto& s = MakeStore();
    bool ok = false;
    s.LoadData("", [&](const std::string&) { ok = true; }, nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(s.GetString("Volume"), "0.5");
    bool failed = false;
    s.SaveSlot(s.GetString("ChapterSlotId"), nullptr, nullptr, [&](const std::string&, const std::string&) { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(fs::exists(data.path() / "OUTSIDE.sav"));
    EXPECT_EQ(s.GetString("Volume"), "0.5");
}

// Opening a store removes the writer's temporary files left by an earlier run, and nothing else,
// on the disk and in the in-memory file tree alike (the store lists and removes through FileSystem).
TEST_F(SaveConfinementTest, LeftoverTemporaryFilesOfAnEarlierRunAreRemovedWhenTheStoreOpens) {
    const std::chrono::hours old(1);
    const std::string gone[] = {"savedata.sav.tmp4242_0", "savedata_C1S1.sav.tmp99_12"};
    const std::string kept[] = {"savedata.sav",           "savedata.sav.tmp4242_0.bak", "savedata.sav.tmpx_1", "savedata.sav.tmp12_",
                                "settings.sav.tmp4242_0", "savedataX.sav.tmp1_1",       "notes.txt"};
    // One of this run's writes in progress is not a leftover.
    const std::string current = "savedata.sav.tmp" + std::to_string(::getpid()) + "_7";
    auto put = [&](const std::string& name, std::chrono::seconds age) {
        std::string path = (SaveFolder() / name).string();
        ASSERT_TRUE(kesh::FileSystem::WriteText(path, "x"));
        ASSERT_TRUE(kesh::FileSystem::SetLastWriteTime(path, fs::file_time_type::clock::now() - age));
    };
    for (bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "on disk");
        auto memory = inMemory ? std::make_shared<kesh::MemoryFiles>() : nullptr;
        kesh::EngineAccess::MemoryFiles<kesh::FileSystem>() = memory;
        for (const auto& name : gone) put(name, old);
        for (const auto& name : kept) put(name, old);
        put(current, std::chrono::seconds(-5));
        MakeStore();
        auto there = [&](const std::string& name) { return kesh::FileSystem::FileExists((SaveFolder() / name).string()); };
        for (const auto& name : gone) EXPECT_FALSE(there(name)) << name;
        for (const auto& name : kept) EXPECT_TRUE(there(name)) << name;
        EXPECT_TRUE(there(current));
        store.reset();
        if (inMemory) {
            EXPECT_FALSE(fs::exists(SaveFolder() / current)) << "the in-memory run touched the disk";
        }
        kesh::EngineAccess::MemoryFiles<kesh::FileSystem>() = nullptr;
        fs::remove_all(SaveFolder());
    }
}

}  // namespace
