// The platformer played with the on-screen buttons (content/Scripts/platformer-2.txt): New Game,
// over to the girl's 1908, the running picture loads the level, touches on the run, jump and
// crouch buttons alone carry the runner past every piece to the friend, the buttons vanish for the
// dialogue, its status is saved and the fade returns to the room.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Gb31Json = nlohmann::json;

TEST(Platformer2Run, TheButtonsAloneReachTheEndAndGoBack) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "platformer-2.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("platformer buttons script passed"), std::string::npos) << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Gb31Json store = Gb31Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object()) << store.dump();
    EXPECT_NE(store.dump().find("1-1908G-run"), std::string::npos) << store.dump();
}

}  // namespace
