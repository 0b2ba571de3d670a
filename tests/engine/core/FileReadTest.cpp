#include "engine/core/FileRead.h"

#include <filesystem>

#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// Text and bytes read the whole file as it is; a failure names the file and tells a missing file
// from one that exists but cannot be read.
TEST(FileReadTest, ReadsWholeFilesAndNamesTheOneItCannotRead) {
    test::TempDir dir;
    const std::string big(200000, 'x');  // longer than one read piece
    const std::string binary("a\0b\r\n\xff", 6);
    struct Case {
        std::string file;
        std::string content;
    };
    const Case cases[] = {{"empty.txt", ""}, {"big.txt", big}, {"binary.bytes", binary}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = dir.Write(c.file, c.content).string();
        FileContent<std::string> text = FileRead::Text(path);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text.value, c.content);
        FileContent<std::vector<uint8_t>> bytes = FileRead::Bytes(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes.value, std::vector<uint8_t>(c.content.begin(), c.content.end()));
    }

    FileContent<std::string> missing = FileRead::Text(dir.str() + "/none.txt");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.error, dir.str() + "/none.txt: cannot read the file");

    // A folder opens but does not read: an error, never an empty file.
    std::filesystem::create_directories(dir.path() / "folder.txt");
    FileContent<std::vector<uint8_t>> folder = FileRead::Bytes(dir.str() + "/folder.txt");
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.error, dir.str() + "/folder.txt: cannot read the file");
}

}  // namespace
}  // namespace kesh
