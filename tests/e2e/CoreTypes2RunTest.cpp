// The girl's 1909 room's toys played headless from New Game (content/Scripts/core-types-2.txt):
// the walking doll opens the toy shelf, whose toys run scene actions, and behind it the music box
// (switch groups, slider events) and the bead drawer (drag grids, a line). The script checks the
// fields they change; the run's log and save hold what no field shows (the next year asked for,
// the prop brought to the bag).

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json CoreTypes2Entry(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (!store.is_object() || !store.contains(key) || !store[key].is_string()) return nlohmann::json();
    return nlohmann::json::parse(store[key].get<std::string>(), nullptr, false);
}

TEST(CoreTypes2Run, TheToyShelvesPlayFromTheRoomsDoll) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "core-types-2.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("core types 2 script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
    // The bell's year step asks for the year after 1909, which the chapter has open already.
    EXPECT_NE(r.output.find("下一年已解锁！"), std::string::npos) << r.output;
    // The star's prop reaches the bag without a window.
    nlohmann::json props = CoreTypes2Entry(fs::path(data.str()) / "savedatas" / "savedata.sav", "PropItemSaveManager");
    ASSERT_TRUE(props.is_object()) << r.output;
    EXPECT_TRUE(props["propItemDatas"].contains("P001")) << props.dump();
}

}  // namespace
