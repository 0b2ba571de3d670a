// The boy's 1909 room's event shelf played headless from New Game (content/Scripts/event-types.txt):
// the pendulum's swing rings the bell, whose chime opens the shelf of scene events, controllers
// and views. The script checks the fields they change; the log shows that every field, reference
// and callback of the room's group and the shelf was read.

#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(EventTypesRun, ThePendulumOpensTheEventShelf) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "event-types.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("event types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target", "callback method not found", "cannot be"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
}

}  // namespace
