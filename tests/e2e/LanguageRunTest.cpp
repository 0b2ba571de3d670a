// The sample game switched to Chinese through its settings window: the texts a player reads next
// (settings, title menu, title card, chapter buttons, the lamp's note, a hint and a guide) come
// from the Chinese table, and a second run on the same data folder starts in Chinese.

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(LanguageRun, ChineseChosenInTheSettingsShowsEverywhereAndAfterARelaunch) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult first = sample.Play(data, "language.txt", 3000);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("language script passed"), std::string::npos) << first.output;
    kesh::test::CommandResult again = sample.Play(data, "language-again.txt", 3000);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("language kept after a relaunch"), std::string::npos) << again.output;
}

}  // namespace
