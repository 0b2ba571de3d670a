/*
 * Checks how text is classified, decoded and rewritten, and how folders and paths are handled.
 * Apart from the byte samples and the missing file, the tests work on real files in the fixture's
 * temporary folder, and later checks in a test depend on what earlier ones left on disk. A guess
 * can name the UTF encodings but gives Unknown for the GBK samples, so GBK text needs IsGBKOrUTF8
 * or an encoding named by the caller. The CSV rewrite returns true when it changed the file and
 * false when it left it alone.
 */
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
    // A leading mark decides the first three rows. Without one the sample has to be valid UTF-8: a
    // character cut off at the end still passes, a wrong byte inside one does not, and a lone 0xFE
    // is only half a mark.
    const Case cases[] = {
        {{0xFF, 0xFE, 'a', 0}, Enc::Unicode},
        {{0xFE, 0xFF, 0, 'a'}, Enc::BigEndianUnicode},
        {{0xEF, 0xBB, 0xBF, 'a'}, Enc::UTF8},
        {{'p', 'l', 'a', 'i', 'n'}, Enc::UTF8},
        {{'a', 0xE9, 0x97}, Enc::UTF8},            // a three-byte character cut by the sample
        {{0xC3, 0x28}, Enc::Unknown},              // a lead byte followed by a non-continuation
        {{0xB2, 0xE2, 0xCA, 0xD4}, Enc::Unknown},  // GBK "测试"
        {{0xFE}, Enc::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::GuessStreamEncoding(c.bytes), c.expected);
}

// A file that cannot be opened throws here, while ReadTxtFile and ReadStream answer the same case
// with nullopt.
TEST(TextUtil, MissingFileThrows) { EXPECT_THROW(TextUtil::GuessFileEncoding("/nonexistent/x.csv"), std::runtime_error); }

class FileControllTest : public kesh::test::EngineTest {};

TEST_F(FileControllTest, GbkTableIsRewrittenAsUtf8Once) {
    std::string utf8 = "id,名字\n1,门\n";
    auto gbk = kesh::TextEncoding::Encode(utf8, kesh::TextEncodingKind::GBK);
    ASSERT_TRUE(gbk);
    fs::path p = data.path() / "t.csv";
    // Binary mode keeps the encoded bytes exactly as they are, with no line-end translation.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(gbk->data()), static_cast<std::streamsize>(gbk->size()));
    EXPECT_EQ(TextUtil::GuessFileEncoding(p.string()), Enc::Unknown);
    // The general guess stops at Unknown for these bytes; this call settles the same file as GBK.
    EXPECT_EQ(TextUtil::IsGBKOrUTF8(p.string()), Enc::GBK);
    EXPECT_TRUE(FileControll::CheckAndCollectCSVFormat(p.string()));
    EXPECT_EQ(*FileControll::ReadTxtFile(p.string()), utf8);
    // The first call left UTF-8 behind, so the second finds nothing to convert.
    EXPECT_FALSE(FileControll::CheckAndCollectCSVFormat(p.string()));
}

TEST_F(FileControllTest, TextInAChosenEncodingRoundTrips) {
    const std::string text = "门,钥匙\n";
    struct Case {
        kesh::TextEncodingKind written;
        kesh::TextEncodingKind readAs;
        Enc guessed;
    };
    // The rows without a mark are read with the encoding they were written in, since nothing in
    // the file would correct a wrong choice.
    const Case cases[] = {
        {kesh::TextEncodingKind::UTF16LE, TextUtil::UTF8, Enc::Unicode},  // the mark wins over the chosen encoding
        {kesh::TextEncodingKind::UTF16BE, TextUtil::GBK, Enc::BigEndianUnicode}, {TextUtil::GBK, TextUtil::GBK, Enc::Unknown},
        {TextUtil::ANSI_CHINESE, TextUtil::ANSI_CHINESE, Enc::Unknown},          {TextUtil::UTF8, TextUtil::UTF8, Enc::UTF8},
    };
    std::string path = data.str() + "/t.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.written));
        FileControll::WriteTxtFile(path, text, c.written);
        EXPECT_EQ(FileControll::ReadTxtFile(path, c.readAs), text);
        EXPECT_EQ(TextUtil::ReadFile(path, c.readAs), text);
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(TextUtil::GuessStreamEncoding(in), c.guessed);
        // A fresh stream, so that the reading does not depend on where the guess left the first
        // one.
        std::ifstream again(path, std::ios::binary);
        EXPECT_EQ(TextUtil::ReadStream(again, c.readAs), text);
    }
    // GBK bytes are not UTF-8 text.
    FileControll::WriteTxtFile(path, text, TextUtil::GBK);
    EXPECT_EQ(FileControll::ReadTxtFile(path, TextUtil::UTF8), std::nullopt);
    EXPECT_EQ(FileControll::ReadTxtFile(data.str() + "/missing.txt", TextUtil::UTF8), std::nullopt);
    // A stream whose open failed must give nullopt, not an empty text.
    std::ifstream unopened(data.str() + "/missing.txt");
    EXPECT_EQ(TextUtil::ReadStream(unopened, TextUtil::UTF8), std::nullopt);

    struct Kind {
        Enc type;
        kesh::TextEncodingKind encoding;
    };
    // Only the two UTF-16 types map to encodings of their own; ASCII, GBK and Unknown all give
    // UTF-8, so a reader of GBK text has to name that encoding itself.
    for (Kind k : {Kind{Enc::UTF8, TextUtil::UTF8}, Kind{Enc::BigEndianUnicode, kesh::TextEncodingKind::UTF16BE},
                   Kind{Enc::Unicode, kesh::TextEncodingKind::UTF16LE}, Kind{Enc::ASCII, TextUtil::UTF8}, Kind{Enc::GBK, TextUtil::UTF8},
                   Kind{Enc::Unknown, TextUtil::UTF8}})
        EXPECT_EQ(TextUtil::GetEncoding(k.type), k.encoding) << static_cast<int>(k.type);
}

TEST_F(FileControllTest, CsvRewriteTakesAGivenEncoding) {
    std::string utf8 = "id,名字\n1,门\n";
    std::string path = data.str() + "/t.csv";
    FileControll::WriteTxtFile(path, utf8, TextUtil::GBK);
    EXPECT_FALSE(FileControll::CheckAndCollectCSVFormat(path, TextUtil::UTF8)) << "told it is UTF-8: left alone";
    // Reading the file as GBK still works, which shows that the refused rewrite did not touch its
    // bytes.
    EXPECT_EQ(FileControll::ReadTxtFile(path, TextUtil::GBK), utf8);
    EXPECT_TRUE(FileControll::CheckAndCollectCSVFormat(path, TextUtil::GBK));
    EXPECT_EQ(FileControll::ReadTxtFile(path, TextUtil::UTF8), utf8);
    EXPECT_EQ(TextUtil::GuessFileEncoding(path), Enc::UTF8);
}

TEST_F(FileControllTest, FoldersFilesAndPaths) {
    std::string root = data.str() + "/tree";
    // One call makes the missing parents too; for a folder that already exists the answer is
    // false.
    EXPECT_TRUE(FileControll::CreateFolder(root + "/b/c"));
    EXPECT_FALSE(FileControll::CreateFolder(root + "/b"));
    EXPECT_TRUE(FileControll::CreateFile(root + "/b/x.txt"));
    EXPECT_FALSE(FileControll::CreateFile(root + "/b/x.txt"));
    FileControll::WriteTxtFile(root + "/y.csv", "1");
    // The root comes back as it was passed, without a final slash, while the folders below it end
    // in one.
    EXPECT_EQ(FileControll::GetSubFolders(root), (std::vector<std::string>{root, root + "/b/", root + "/b/c/"}));
    EXPECT_EQ(FileControll::GetFolderFiles(root, true, ".txt"), (std::vector<std::string>{root + "/b/x.txt"}));
    // Without recursion only y.csv counts, as x.txt lies one folder down.
    EXPECT_EQ(FileControll::GetFolderFiles(root, false, "").size(), 1u);
    EXPECT_EQ(FileControll::MakePathPerfect("a\\b\\c"), "a/b/c");
    // The slash after the root stays at the front of the result.
    EXPECT_EQ(FileControll::GetRelativePath(root + "/b/x.txt", root), "/b/x.txt");
    FileControll::CopyFolder(root + "/", data.str() + "/copy/");
    EXPECT_TRUE(FileControll::FileExist(data.str() + "/copy/b/x.txt"));
    // A missing folder gives an empty path and logs exactly one error instead of throwing.
    EXPECT_EQ(FileControll::CombineFilePath(data.str() + "/missing", "f"), "");
    EXPECT_EQ(log.Count(kesh::LogType::Error, "目录不存在："), 1);
    auto lines = FileControll::ReadTxtFileLine(root + "/y.csv");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"1"}));
    EXPECT_FALSE(FileControll::ReadFile(root + "/none"));
}

}  // namespace
