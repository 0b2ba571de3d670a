// A second game started on a data folder in use stops at once with its own exit code and leaves
// the folder's files as the first game has them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/data/DataFolderLock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

// Gives one "relative/path=bytes" string per regular file, so comparing two results catches a file
// added, removed, renamed or rewritten. The sort is needed because directory iteration has no
// fixed order. Empty folders don't show.
std::vector<std::string> Listing(const fs::path& root) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out.push_back(fs::relative(e.path(), root).generic_string() + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DataFolderLockRun, ASecondGameOnAFolderInUseStopsWithItsOwnCode) {
    kesh::test::TempDir content, data;
    content.Write("project.json", R"({"firstScene": "Main", "productName": "Lock"})");
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "A"}]})");
    fs::create_directories(content.path() / "Resources");
    data.Write("savedatas/settings.sav", R"({"Volume":"0.5"})");
    // A leftover for the second game to find: deleting or rewriting it would make the two listings
    // differ.
    data.Write("savedatas/savedata.sav.tmp1_0", "left by the first game");
    std::string run = std::string(KESH_GAME_BINARY) + " --headless --frames 3 --content '" + content.str() + "' --data-dir '" + data.str() + "' 2>&1";

    // The test process holds the lock itself in place of a first game, so no timing between two
    // runs matters.
    Keshgame::DataFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Take(data.str(), error)) << error;
    // Listed after Take, so anything taking the lock writes to the folder is in both listings.
    std::vector<std::string> before = Listing(data.path());
    kesh::test::CommandResult second = kesh::test::RunCommand(run);
    EXPECT_EQ(second.exitCode, 4) << second.output;
    EXPECT_NE(second.output.find("the data folder " + data.str() + " is in use by another game"), std::string::npos) << second.output;
    EXPECT_EQ(Listing(data.path()), before);

    // The same command runs again with the lock free, which ties code 4 to the lock; other exit
    // codes pass here.
    first.Release();
    kesh::test::CommandResult alone = kesh::test::RunCommand(run);
    EXPECT_NE(alone.exitCode, 4) << alone.output;
}

}  // namespace
