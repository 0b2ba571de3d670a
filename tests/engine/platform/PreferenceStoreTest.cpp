/*
 * Checks that preferences keep their value and kind over a restart, and that a damaged file costs
 * no data. A restart is played by loading the content again over the same data folder, or by
 * shutting the engine down and starting it with the same folders. What a test reads afterwards
 * must therefore have come through the file.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

using PreferenceStoreTest = test::EngineTest;

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindAcrossARestart) {
    PreferenceStore::SetString("PellanGame_Token", "abc");
    // A whole number stored as a float must not come back as an integer, which the read with
    // default 7 below checks.
    PreferenceStore::SetFloat("SoundVolume", 1.0f);
    PreferenceStore::SetInt("Anti_count", 1);
    // 0.1 has no exact binary form, so the exact comparison after the restart shows that the
    // stored text loses no precision.
    PreferenceStore::SetFloat("ratio", 0.1f);
    ASSERT_TRUE(PreferenceStore::Save());
    UseContent(content.path());  // a new run on the same data folder
    EXPECT_EQ(PreferenceStore::GetString("PellanGame_Token"), "abc");
    EXPECT_EQ(PreferenceStore::GetFloat("SoundVolume"), 1.0f);
    EXPECT_EQ(PreferenceStore::GetInt("Anti_count"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("ratio"), 0.1f);
    // A value read as another kind gives the default, as a float key read as an integer does.
    EXPECT_EQ(PreferenceStore::GetInt("SoundVolume", 7), 7);
    EXPECT_EQ(PreferenceStore::GetString("Anti_count", "none"), "none");
}

TEST_F(PreferenceStoreTest, DeleteKeyDeleteAllAndHasKey) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    EXPECT_TRUE(PreferenceStore::HasKey("a"));
    PreferenceStore::DeleteKey("a");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    // A deleted key gives the caller's default, here -1, and not the old value 1.
    EXPECT_EQ(PreferenceStore::GetInt("a", -1), -1);
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
}

// Save is not called here, so the file can only come from the shutdown.
TEST_F(PreferenceStoreTest, UnsavedChangesAreWrittenAtShutdown) {
    PreferenceStore::SetString("k", "v");
    Engine::Shutdown();
    EXPECT_TRUE(FileSystem::FileExists(data.str() + "/" + PreferenceStore::FileName));
    // Builds the configuration in place with the fixture's own folders, so that the new run finds
    // the file just written.
    Engine::Init([&] {
        EngineConfig c;
        c.contentDir = content.str();
        c.dataDir = data.str();
        return c;
    }());
    EXPECT_EQ(PreferenceStore::GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, ACorruptFileGivesAnEmptyStoreAndAnError) {
    // Written past the store, so that Load is the first to meet the broken text.
    ASSERT_TRUE(FileSystem::WriteText(PreferenceStore::FilePath(), "{ not json"));
    PreferenceStore::Load();
    EXPECT_FALSE(PreferenceStore::HasKey("k"));
    EXPECT_EQ(log.Count(LogType::Error, "preferences file unreadable"), 1);
}

// An unreadable file is kept aside, never overwritten: each one under a name of its own.
TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsCorruptAndTheStoreStartsFresh) {
    std::string file = data.str() + "/" + PreferenceStore::FileName;
    // The first text breaks off in the middle; the second is valid JSON, but an array where the
    // store needs an object.
    const char* broken[] = {"{\"volume\": {\"f\": 0.5},", "[1, 2]"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(broken[i]);
        ASSERT_TRUE(FileSystem::WriteText(file, broken[i]));
        // Cleared in each round so that the counts of 1 below belong to this round alone.
        log.Clear();
        UseContent(content.path());
        // The first round expects the ending ".corrupt" and the second ".corrupt1", as the first
        // name is taken by then.
        std::string kept = file + ".corrupt" + (i == 0 ? "" : "1");
        EXPECT_EQ(FileSystem::ReadText(kept), std::optional<std::string>(broken[i]));
        EXPECT_EQ(log.Count(LogType::Error, "preferences file unreadable"), 1) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, "kept as " + kept + ", starting fresh"), 1) << log.Joined();
        EXPECT_FALSE(PreferenceStore::HasKey("volume"));
        PreferenceStore::SetFloat("volume", 0.25f);
        ASSERT_TRUE(PreferenceStore::Save());
        // Another restart shows that the fresh file is readable, not just that the value was still
        // in memory.
        UseContent(content.path());
        EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.25f);
    }
    EXPECT_TRUE(FileSystem::FileExists(file + ".corrupt"));
}

}  // namespace
}  // namespace kesh
