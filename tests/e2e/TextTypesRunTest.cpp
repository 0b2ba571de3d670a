// The boy's 1910 room's type case played headless from New Game (content/Scripts/text-types.txt):
// the case opens the type case window (language flags, letter tiles set in a line, a link, two
// captions) and behind it the print room (placement and skin by language, a bubble, curved text,
// a poem shown line by line, a note fitted to its box, a peek at the survey bag with its hint).
// The script checks the fields they change; the run's log holds what no field shows (the link
// the platform was asked to open).

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(TextTypesRun, TheTypeCaseWindowsPlayFromTheRoomsCase) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "text-types.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("text types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target", "OpenURL refused", "未设置"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
    // The link opens once, through the platform, which only records it in a headless run.
    const std::string opened = "OpenURL (headless, not opened): https://example.org/type-case";
    const size_t at = r.output.find(opened);
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(opened, at + opened.size()), std::string::npos) << r.output;
}

}  // namespace
