/*
 * Checks that the in-memory file store behaves as the disk does behind the same file layer. One
 * list of steps runs twice, first on the disk and then with a memory store installed, and the two
 * transcripts must be equal. Which of the two is in use hangs on a pointer shared by the whole
 * file layer, so the order of the runs matters and the teardown has to clear it.
 */
#include "engine/platform/MemoryFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// One step on the file layer and what it showed, as text, so a run on the disk and a run in
// memory can be compared line by line.
struct MemoryFilesStep {
    const char* op;
    const char* path;
    // Its meaning depends on the step: the text for a write, the target for a copy, the pattern
    // for a listing.
    const char* arg = "";
};

class MemoryFilesTest : public test::EngineTest {
protected:
    // Clearing the pointer sends the file layer back to the disk, so the next test does not find
    // this one's files.
    void TearDown() override {
        EngineAccess::MemoryFiles<FileSystem>() = nullptr;
        test::EngineTest::TearDown();
    }

    // Runs `steps` under `root` and returns what each showed, with `root` cut from the paths.
    std::vector<std::string> Transcript(const std::string& root, const std::vector<MemoryFilesStep>& steps) {
        std::vector<std::string> out;
        // Cuts the root only where the path begins with it. The two runs use different roots, so
        // their transcripts could not be equal otherwise.
        auto cut = [&](std::string path) { return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path; };
        for (const MemoryFilesStep& s : steps) {
            std::string path = root + s.path, arg = s.arg, op = s.op, shown;
            if (op == "write") shown = FileSystem::WriteText(path, arg) ? "ok" : "failed";
            else if (op == "read") shown = FileSystem::ReadText(path).value_or("<none>");
            else if (op == "exists") shown = std::to_string(FileSystem::Exists(path)) + std::to_string(FileSystem::FileExists(path)) +
                                             std::to_string(FileSystem::DirectoryExists(path));
            else if (op == "mkdir") shown = FileSystem::CreateDirectories(path) ? "ok" : "failed";
            else if (op == "delete") shown = FileSystem::Delete(path) ? "gone" : "left";
            else if (op == "copy") shown = FileSystem::Copy(path, root + arg, false) ? "copied" : "refused";
            else if (op == "aside") shown = cut(FileSystem::KeepAside(path).value_or("<refused>"));
            else if (op == "list" || op == "listall") {
                // Names are joined in the order they were listed, so a difference in order fails
                // the comparison as well.
                for (const std::string& p : FileSystem::List(path, arg, op == "listall", FileSystem::ListKind::All)) shown += cut(p) + " ";
            }
            out.push_back(op + " " + s.path + " -> " + shown);
        }
        return out;
    }
};

TEST_F(MemoryFilesTest, BehavesAsTheDiskDoesAndWritesNothingThere) {
    // The steps build on one another, so their order counts. For example, the same copy comes
    // twice to show what happens when the target exists, and c.sav is set aside twice to show how
    // a second kept name is chosen.
    const std::vector<MemoryFilesStep> steps = {
        {"read", "/s/a.sav"},
        {"write", "/s/deep/er/a.sav", "one"},
        {"exists", "/s/deep"},
        {"exists", "/s/deep/er/a.sav"},
        {"read", "/s/deep/./er/../er/a.sav"},
        {"write", "/s/deep/er/a.sav", "two"},
        {"read", "/s/deep/er/a.sav"},
        {"write", "/s/deep/er/b.txt", ""},
        {"read", "/s/deep/er/b.txt"},
        {"copy", "/s/deep/er/a.sav", "/s/c.sav"},
        {"copy", "/s/deep/er/a.sav", "/s/c.sav"},
        {"copy", "/s/missing", "/s/d.sav"},
        {"mkdir", "/s/empty/folder"},
        {"list", "/s/deep/er", "*.sav"},
        {"list", "/s", "*"},
        {"listall", "/s", "?.sav"},
        {"aside", "/s/c.sav"},
        {"write", "/s/c.sav", "three"},
        {"aside", "/s/c.sav"},
        {"aside", "/s/never"},
        {"list", "/s", "c.sav*"},
        {"delete", "/s/deep"},
        {"exists", "/s/deep/er/a.sav"},
        {"exists", "/s/deep"},
        {"delete", "/s/not-there"},
        {"listall", "/s", "*"},
    };
    const std::string disk = (data.path() / "disk").string();
    std::vector<std::string> onDisk = Transcript(disk, steps);

    auto memory = std::make_shared<MemoryFiles>();
    // Installed only after the disk run; set earlier, both runs would use memory and the
    // comparison would prove nothing.
    EngineAccess::MemoryFiles<FileSystem>() = memory;
    const std::string inMemory = (data.path() / "memory").string();
    std::vector<std::string> inRam = Transcript(inMemory, steps);

    EXPECT_EQ(inRam, onDisk);
    // Asks the standard library directly, since the file layer would answer from memory here.
    EXPECT_FALSE(std::filesystem::exists(inMemory)) << "the memory run touched the disk";
    // Guards against a store that was never used: only /s/deep was deleted, so files must be left.
    EXPECT_GT(memory->FileCount(), 0u);
}

TEST_F(MemoryFilesTest, AFileNeverTakesAFoldersPlace) {
    auto memory = std::make_shared<MemoryFiles>();
    EngineAccess::MemoryFiles<FileSystem>() = memory;
    ASSERT_TRUE(FileSystem::CreateDirectories("/m/box"));
    ASSERT_TRUE(FileSystem::WriteText("/m/a", "x"));
    // Renaming onto a folder must fail and leave the source with its content.
    EXPECT_FALSE(memory->Rename("/m/a", "/m/box"));
    EXPECT_EQ(FileSystem::ReadText("/m/a"), "x");
    // A rename without a source must not create the target.
    EXPECT_FALSE(memory->Rename("/m/none", "/m/b"));
    EXPECT_FALSE(FileSystem::FileExists("/m/b"));
}

}  // namespace
}  // namespace kesh
