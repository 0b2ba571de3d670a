// The boy's 1908 room's lantern show played headless from New Game (content/Scripts/flow-types.txt):
// the lantern opens its window, whose slides draw the three load covers over the screen and take
// them away, and whose levers hold the level strip up and start the typewriter game through the
// window's state machine. Around it: the strip's home button asks to quit and is cancelled, a
// button's view fires its events (a lamp, a close-up that opens as its page wakes), a beam spot is
// put at the screen's middle, the room's frame bands are sized from the root canvas, and the 1910
// diary page's chapter-end button asks to go on and is cancelled. The script checks the covers'
// alphas and anchors, the strip's flag, the alerts, the close-up, the spot, the bands and the
// game's window; the log holds what no field shows.

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(FlowTypesRun, TheLanternShowCoversTheScreenHoldsTheStripAndStartsAGame) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "flow-types.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("flow types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target", "callback method not found", "no field"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
}

}  // namespace
