#include "framework/data/DataFolderLock.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineFixture.h"

using Keshgame::DataFolderLock;

namespace {

// A second holder (another open of the lock file, as another game makes) is refused while the
// first holds it, with a reason naming the folder and the holder; released, it can be taken.
TEST(DataFolderLock, OneHolderPerFolderUntilReleased) {
    kesh::test::TempDir data;
    std::string folder = (data.path() / "saves").string();
    DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Take(folder, error)) << error;
    EXPECT_FALSE(second.Take(folder, error));
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(error, "the data folder " + folder + " is in use by another game (process " + std::to_string(::getpid()) + ")");

    kesh::test::TempDir other;
    std::string unused;
    DataFolderLock elsewhere;
    EXPECT_TRUE(elsewhere.Take(other.str(), unused)) << unused;

    first.Release();
    EXPECT_TRUE(second.Take(folder, error)) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsReported) {
    kesh::test::TempDir data;
    std::ofstream(data.path() / "file") << "x";
    DataFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Take((data.path() / "file").string(), error));
    EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}

}  // namespace
