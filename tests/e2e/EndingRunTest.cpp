// The chapter's ending, closed on its dark background, is not lost: the last door brings it back
// and leads to the credits, in the same run and after a relaunch on the same data folder; a diary
// opened right after the last door keeps the ending waiting behind it.

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(EndingRun, TheDismissedEndingComesBackAtTheLastDoorAndAfterARelaunch) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult first = sample.Play(data, "ending-dismissed.txt", 6000);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("ending came back at the door"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Flow: enter FlowCurtainCall"), std::string::npos) << first.output;

    kesh::test::CommandResult again = sample.Play(data, "ending-relaunch.txt", 6000);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("ending came back after a relaunch"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("Flow: enter FlowCurtainCall"), std::string::npos) << again.output;
}

}  // namespace
