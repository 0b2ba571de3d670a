// The platformer played from its room (content/Scripts/platformer.txt): New Game, over to the
// girl's 1908, the running picture loads the level, keys alone carry the runner over the trap to
// the friend, the dialogue saves its status and the fade returns to the room.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(PlatformerRun, RunsToTheEndAndBackToTheRoom) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "platformer.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("platformer script passed"), std::string::npos) << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object()) << store.dump();
    EXPECT_NE(store.dump().find("1-1908G-run"), std::string::npos) << store.dump();
}

}  // namespace
