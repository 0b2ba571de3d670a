#include <filesystem>
#include <fstream>

#include "engine/platform/TextEncoding.h"
#include "framework/data/FileControll.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using Keshgame::FileControll;
using Keshgame::TextUtil;
using Enc = TextUtil::EncodingType;

namespace {

TEST(TextUtil, ClassifiesSamples) {
    struct Case {
        std::vector<unsigned char> bytes;
        Enc expected;
    };
    const Case cases[] = {
        {{0xFF, 0xFE, 'a', 0}, Enc::Unicode},
        {{0xFE, 0xFF, 0, 'a'}, Enc::BigEndianUnicode},
        {{0xEF, 0xBB, 0xBF, 'a'}, Enc::UTF8},
        {{'p', 'l', 'a', 'i', 'n'}, Enc::UTF8},
        {{'a', 0xE9, 0x97}, Enc::UTF8},           // a three-byte character cut by the sample
        {{0xC3, 0x28}, Enc::Unknown},             // a lead byte followed by a non-continuation
        {{0xB2, 0xE2, 0xCA, 0xD4}, Enc::Unknown}, // GBK "测试"
        {{0xFE}, Enc::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::GuessStreamEncoding(c.bytes), c.expected);
}

TEST(TextUtil, MissingFileThrows) {
    EXPECT_THROW(TextUtil::GuessFileEncoding("/nonexistent/x.csv"), std::runtime_error);
}

class FileControllTest : public kesh::test::EngineTest {};

TEST_F(FileControllTest, GbkTableIsRewrittenAsUtf8Once) {
    std::string utf8 = "id,名字\n1,门\n";
    auto gbk = kesh::TextEncoding::Encode(utf8, kesh::TextEncodingKind::GBK);
    ASSERT_TRUE(gbk);
    fs::path p = data.path() / "t.csv";
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(gbk->data()), static_cast<std::streamsize>(gbk->size()));
    EXPECT_EQ(TextUtil::GuessFileEncoding(p.string()), Enc::Unknown);
    EXPECT_EQ(TextUtil::IsGBKOrUTF8(p.string()), Enc::GBK);
    EXPECT_TRUE(FileControll::CheckAndCollectCSVFormat(p.string()));
    EXPECT_EQ(*FileControll::ReadTxtFile(p.string()), utf8);
    EXPECT_FALSE(FileControll::CheckAndCollectCSVFormat(p.string()));
}

TEST_F(FileControllTest, FoldersFilesAndPaths) {
    std::string root = data.str() + "/tree";
    EXPECT_TRUE(FileControll::CreateFolder(root + "/b/c"));
    EXPECT_FALSE(FileControll::CreateFolder(root + "/b"));
    EXPECT_TRUE(FileControll::CreateFile(root + "/b/x.txt"));
    EXPECT_FALSE(FileControll::CreateFile(root + "/b/x.txt"));
    FileControll::WriteTxtFile(root + "/y.csv", "1");
    EXPECT_EQ(FileControll::GetSubFolders(root), (std::vector<std::string>{root, root + "/b/", root + "/b/c/"}));
    EXPECT_EQ(FileControll::GetFolderFiles(root, true, ".txt"), (std::vector<std::string>{root + "/b/x.txt"}));
    EXPECT_EQ(FileControll::GetFolderFiles(root, false, "").size(), 1u);
    EXPECT_EQ(FileControll::MakePathPerfect("a\\b\\c"), "a/b/c");
    EXPECT_EQ(FileControll::GetRelativePath(root + "/b/x.txt", root), "/b/x.txt");
    FileControll::CopyFolder(root + "/", data.str() + "/copy/");
    EXPECT_TRUE(FileControll::FileExist(data.str() + "/copy/b/x.txt"));
    EXPECT_EQ(FileControll::CombineFilePath(data.str() + "/missing", "f"), "");
    EXPECT_EQ(log.Count(kesh::LogType::Error, "目录不存在："), 1);
    auto lines = FileControll::ReadTxtFileLine(root + "/y.csv");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"1"}));
    EXPECT_FALSE(FileControll::ReadFile(root + "/none"));
}

}  // namespace
