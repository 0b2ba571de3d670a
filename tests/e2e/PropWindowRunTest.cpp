// A prop whose window is still showing when the game stops is in the prop bar when the game is
// started again and continued, given without a window, and its spot in the room stays empty.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(PropWindowRun, APropWhoseWindowWasOpenAtQuitIsInTheBarAfterARelaunch) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult first = sample.Play(data, "prop-window-quit.txt", 4000);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_NE(first.output.find("quit with the prop window open"), std::string::npos) << first.output;
    // The tin waits in the saved queue, not yet in the inventory.
    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object()) << first.output;
    ASSERT_TRUE(store.contains("PropToGet")) << store.dump();
    EXPECT_NE(store["PropToGet"].get<std::string>().find("Item_Can"), std::string::npos) << store.dump();

    kesh::test::CommandResult again = sample.Play(data, "prop-window-relaunch.txt", 4000);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("the prop is in the bar after a relaunch"), std::string::npos) << again.output;
}

}  // namespace
