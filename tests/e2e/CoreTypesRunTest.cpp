// The boy's 1908 room's toys played headless from New Game (content/Scripts/core-types.txt): each
// toy's click fires its scene events, and the script checks the fields they change (a slide, a
// turn, a growth with a colour, a picture and its draw order).

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(CoreTypesRun, EachToyChangesWhatItsEventsSay) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "core-types.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("core types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
}

}  // namespace
