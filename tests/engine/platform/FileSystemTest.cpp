/*
 * Checks file access, listing, preferences and the secret store by writing real files and reading
 * them back. Much of it concerns a write that is cut short: new content goes to a temporary file
 * that then replaces the target by a rename, and a hook called before the rename can return false
 * to stop it there. The hook is shared state, so a test clears it before a later write can
 * succeed, and the fixture clears it again after each test.
 */
#include "engine/core/EngineAccess.h"
#include "engine/platform/FileSystem.h"

#include <sys/stat.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SecretStore.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class FileSystemTest : public test::EngineTest {
protected:
    // Clears the hook before the base class tears down, since it may capture locals of a test that
    // has ended and would block the writes of the next one.
    void TearDown() override {
        EngineAccess::BeforeRename<FileSystem>() = nullptr;
        test::EngineTest::TearDown();
    }
    std::string P(const std::string& relative) { return FileSystem::PersistentFile(relative); }
};

TEST_F(FileSystemTest, FoldersComeFromTheRunsSettings) {
    EXPECT_EQ(FileSystem::PersistentPath(), data.str());
    EXPECT_EQ(FileSystem::ReadOnlyPath(), content.str());
    // The leading slash doesn't make the path absolute; the result still lies under the persistent
    // folder.
    EXPECT_EQ(P("/savedatas/a.sav"), (data.path() / "savedatas/a.sav").string());
}

TEST_F(FileSystemTest, TextAndBytesRoundTripWithParentsMade) {
    ASSERT_TRUE(FileSystem::WriteText(P("a/b/c.txt"), "héllo 中文"));
    EXPECT_EQ(FileSystem::ReadText(P("a/b/c.txt")), "héllo 中文");
    // Zero bytes, a line feed and a carriage return show that nothing is cut at a terminator or
    // translated.
    std::vector<uint8_t> bytes{0, 255, 10, 13, 0};
    ASSERT_TRUE(FileSystem::WriteBytes(P("bin"), bytes));
    EXPECT_EQ(FileSystem::ReadBytes(P("bin")), bytes);
    EXPECT_FALSE(FileSystem::ReadText(P("missing")).has_value());
}

TEST_F(FileSystemTest, CrashBeforeRenameKeepsTheOldFileWhole) {
    ASSERT_TRUE(FileSystem::WriteText(P("save.sav"), "old complete content"));
    std::string leftover;
    EngineAccess::BeforeRename<FileSystem>() = [&](const std::string& temp) {
        leftover = temp;
        return false;  // the process "dies" here
    };
    // Fails because the hook returns false, and by then the lambda has saved the temporary name
    // for the checks below.
    EXPECT_FALSE(FileSystem::WriteText(P("save.sav"), "new content"));
    EXPECT_EQ(FileSystem::ReadText(P("save.sav")), "old complete content");
    // The temporary file holds the whole new content; the target was never touched.
    EXPECT_EQ(FileSystem::ReadText(leftover), "new content");
    EngineAccess::BeforeRename<FileSystem>() = nullptr;
    EXPECT_TRUE(FileSystem::WriteText(P("save.sav"), "new content"));
    EXPECT_EQ(FileSystem::ReadText(P("save.sav")), "new content");
}

TEST_F(FileSystemTest, PreferencesSurviveACrashDuringSave) {
    PreferenceStore::SetString("name", "first");
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::SetString("name", "second");
    EngineAccess::BeforeRename<FileSystem>() = [](const std::string&) { return false; };
    EXPECT_FALSE(PreferenceStore::Save());
    EngineAccess::BeforeRename<FileSystem>() = nullptr;
    // Reads the file back; without it GetString could answer with "second" from memory.
    PreferenceStore::Load();
    EXPECT_EQ(PreferenceStore::GetString("name"), "first");
}

TEST_F(FileSystemTest, WriteIntoAFolderPathFailsAndLogs) {
    ASSERT_TRUE(FileSystem::CreateDirectories(P("taken/x")));
    // The target is a folder with something in it, which must survive the failed replacement.
    EXPECT_FALSE(FileSystem::WriteText(P("taken"), "data"));
    EXPECT_TRUE(FileSystem::DirectoryExists(P("taken/x")));
    EXPECT_EQ(log.Count(LogType::Error, "cannot replace"), 1);
}

TEST_F(FileSystemTest, CopyExistsDelete) {
    ASSERT_TRUE(FileSystem::WriteText(P("src.txt"), "one"));
    EXPECT_TRUE(FileSystem::Copy(P("src.txt"), P("deep/dst.txt")));
    EXPECT_EQ(FileSystem::ReadText(P("deep/dst.txt")), "one");
    ASSERT_TRUE(FileSystem::WriteText(P("src.txt"), "two"));
    // The last argument forbids overwriting: the existing copy keeps "one" and the call reports
    // failure.
    EXPECT_FALSE(FileSystem::Copy(P("src.txt"), P("deep/dst.txt"), false));
    EXPECT_EQ(FileSystem::ReadText(P("deep/dst.txt")), "one");
    EXPECT_FALSE(FileSystem::Copy(P("none.txt"), P("x.txt")));
    EXPECT_TRUE(FileSystem::Delete(P("deep")));
    EXPECT_FALSE(FileSystem::Exists(P("deep/dst.txt")));
    // Deleting what isn't there counts as success.
    EXPECT_TRUE(FileSystem::Delete(P("never-there")));
}

TEST_F(FileSystemTest, ListsByWildcardWithAndWithoutRecursion) {
    for (auto f : {"savedatas/savedata.sav", "savedatas/settings.sav", "savedatas/savedata.txt", "savedatas/slots/savedata_C1.sav"})
        ASSERT_TRUE(FileSystem::WriteText(P(f), "x"));
    auto names = [&](const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        // Cuts off the folder and its slash, so the expected lists don't depend on where the run's
        // data lives.
        for (auto& p : paths) out.push_back(p.substr(P("savedatas/").size()));
        return out;
    };
    EXPECT_EQ(names(FileSystem::List(P("savedatas"), "*.sav")), (std::vector<std::string>{"savedata.sav", "settings.sav"}));
    // The pattern is matched against the file name alone: savedata_C1.sav is found although its
    // path below the folder begins with slots/.
    EXPECT_EQ(names(FileSystem::List(P("savedatas"), "savedata*.sav", true)),
              (std::vector<std::string>{"savedata.sav", "slots/savedata_C1.sav"}));
    EXPECT_EQ(names(FileSystem::List(P("savedatas"), "*", false, FileSystem::ListKind::Directories)), (std::vector<std::string>{"slots"}));
    EXPECT_TRUE(FileSystem::List(P("nowhere")).empty());
}

TEST(WildcardMatch, Table) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A star may match nothing, as in save* with save, and a question mark needs exactly one
    // character, so a?c rejects ac. The whole name must match: *.sav rejects a.sav.bak.
    const Case cases[] = {
        {"*", "", true},         {"*", "abc", true},   {"*.sav", "a.sav", true},   {"*.sav", "a.sav.bak", false},
        {"a?c", "abc", true},    {"a?c", "ac", false}, {"a*b*c", "axxbyyc", true}, {"a*b*c", "axxbyy", false},
        {"save*", "save", true}, {"", "", true},       {"", "a", false},           {"**x", "abx", true},
    };
    for (auto& c : cases) EXPECT_EQ(FileSystem::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FileSystemTest, SecretsLiveInAFileOnlyTheUserCanRead) {
    LogCapture quiet;
    ASSERT_TRUE(SecretStore::Set("token", "s3cr3t-value"));
    EXPECT_EQ(SecretStore::Get("token"), "s3cr3t-value");
    struct stat st {};
    ASSERT_EQ(::stat(SecretStore::FilePath().c_str(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type; 0600 is read and write for
    // the owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(SecretStore::Remove("token"));
    EXPECT_FALSE(SecretStore::Get("token").has_value());
    EXPECT_FALSE(quiet.Contains("s3cr3t"));
}

TEST_F(FileSystemTest, AnUnreadableSecretFileIsSetAsideBeforeAnythingIsWritten) {
    LogCapture log;
    // Cut off inside a string, so it can't be parsed as JSON.
    ASSERT_TRUE(FileSystem::WriteText(SecretStore::FilePath(), "{\"token\": \"kept"));
    EXPECT_FALSE(SecretStore::Get("token").has_value());
    ASSERT_TRUE(SecretStore::Set("token", "new"));
    EXPECT_EQ(FileSystem::ReadText(SecretStore::FilePath() + ".corrupt"), "{\"token\": \"kept");
    EXPECT_EQ(SecretStore::Get("token"), "new");
    EXPECT_TRUE(log.Contains("secret store unreadable; kept as"));
    EXPECT_FALSE(log.Contains("\"new\""));
}

TEST_F(FileSystemTest, KeepAsideNumbersRepeatedCopiesAndReportsAFailedMove) {
    ASSERT_TRUE(FileSystem::WriteText(P("x.sav"), "one"));
    EXPECT_EQ(FileSystem::KeepAside(P("x.sav")), P("x.sav.corrupt"));
    ASSERT_TRUE(FileSystem::WriteText(P("x.sav"), "two"));
    // The plain .corrupt name is taken, so a number is added and the first copy stays intact.
    EXPECT_EQ(FileSystem::KeepAside(P("x.sav")), P("x.sav.corrupt1"));
    EXPECT_EQ(FileSystem::ReadText(P("x.sav.corrupt")), "one");
    std::string error;
    EXPECT_FALSE(FileSystem::KeepAside(P("missing.sav"), &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kesh
