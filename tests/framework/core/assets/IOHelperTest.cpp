/*
 * Runs the file helpers against a temporary folder and the JSON reader against the engine's
 * resources. The first test covers creating, overwriting, listing and deleting. The second
 * provokes failures and checks that they give an empty or false result plus a log line instead of
 * stopping the caller. Each test uses its own folder, and the steps within a test build on the
 * files written before them.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/core/assets/IOHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

TEST(IOHelper, FilesAndFolders) {
    test::TempDir dir;
    std::string folder = dir.str() + "/saves";
    EXPECT_FALSE(IOHelper::IsDirectoryExists(folder));
    // Creates the missing parents as well, so deep exists although only er was asked for.
    EXPECT_TRUE(IOHelper::CreateDirectory(folder + "/deep/er"));
    EXPECT_TRUE(IOHelper::IsDirectoryExists(folder + "/deep"));

    EXPECT_TRUE(IOHelper::CreateFile(folder + "/a.sav", "第一"));
    EXPECT_TRUE(IOHelper::SetData(folder + "/b.sav", "two"));
    EXPECT_TRUE(IOHelper::SetData(folder + "/b.sav", "2"));  // truncates
    IOHelper::SetData(folder + "/c.txt", "x");
    IOHelper::SetData(folder + "/deep/d.sav", "nested");
    EXPECT_EQ(IOHelper::GetData(folder + "/a.sav"), "第一");
    EXPECT_EQ(IOHelper::GetData(folder + "/b.sav"), "2");
    EXPECT_EQ(IOHelper::GetTextureData(folder + "/b.sav"), (std::vector<uint8_t>{'2'}));

    std::vector<std::string> expected{folder + "/a.sav", folder + "/b.sav"};
    // The listing stays in the given folder: deep/d.sav is left out, as is c.txt. The suffix works
    // with or without a leading "*.".
    EXPECT_EQ(IOHelper::GetFilesWithSuffix(folder, "sav"), expected);
    EXPECT_EQ(IOHelper::GetFilesWithSuffix(folder, "*.sav"), expected);

    IOHelper::DeleteFile(folder + "/a.sav");
    IOHelper::DeleteFile(folder + "/deep");  // a folder is not a file
    EXPECT_FALSE(IOHelper::IsFileExists(folder + "/a.sav"));
    EXPECT_TRUE(IOHelper::IsDirectoryExists(folder + "/deep"));
}

TEST(IOHelper, FailuresAreLogged) {
    test::TempDir dir;
    LogCapture log;
    // The folder full does not exist yet; writing the file creates it.
    IOHelper::SetData(dir.str() + "/full/f.txt", "x");
    // A folder that still holds files is refused and its content left alone.
    EXPECT_FALSE(IOHelper::DeleteDirectory(dir.str() + "/full"));
    EXPECT_TRUE(IOHelper::IsFileExists(dir.str() + "/full/f.txt"));
    EXPECT_EQ(IOHelper::GetData(dir.str() + "/missing.txt"), "");
    EXPECT_TRUE(IOHelper::GetFilesWithSuffix(dir.str() + "/nowhere", "sav").empty());
    // The three lines are the refused folder deletion, the read of a missing file and the listing
    // of a missing folder.
    EXPECT_EQ(log.Count(LogType::Error, "IOHelper"), 3);

    IOHelper::DeleteFile(dir.str() + "/full/f.txt");
    EXPECT_TRUE(IOHelper::DeleteDirectory(dir.str() + "/full"));
    EXPECT_FALSE(IOHelper::IsDirectoryExists(dir.str() + "/full"));
}

class JsonResourcesReaderTest : public test::EngineTest {};

TEST_F(JsonResourcesReaderTest, ReadsTextResources) {
    WriteContent("Resources/Config/levels.json", R"({"first": 1})");
    // Resource paths are given without the file extension. A resource that does not exist reads as
    // empty text.
    EXPECT_EQ(JsonResourcesReader::JsonRead("Config/levels"), R"({"first": 1})");
    EXPECT_EQ(JsonResourcesReader::JsonRead("Config/none"), "");
}

}  // namespace
