// The girl's 1908 room's spring boxes played headless from New Game (content/Scripts/spine-types.txt):
// the jack-in-the-box by the door opens the spring boxes (click, two-step, crank and stepping
// areas) and behind them the players (press and release, buttons, a timer, a slider, a hint, a
// medal). The script checks what they show; the save holds what the remembering boxes and the
// medal kept.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json SpineTypesEntry(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (!store.is_object() || !store.contains(key) || !store[key].is_string()) return nlohmann::json();
    return nlohmann::json::parse(store[key].get<std::string>(), nullptr, false);
}

TEST(SpineTypesRun, TheSpringBoxesPlayFromTheRoomsJackInTheBox) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "spine-types.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("spine types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target", "no objectArea", "no skeleton animation"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
    // The remembering boxes keep Done, the kept stepping box its next state; the loose one and the
    // squeezed and played boxes keep nothing.
    const fs::path saves = fs::path(data.str()) / "savedatas";
    nlohmann::json spines = SpineTypesEntry(saves / "savedata.sav", "SpineStateManager");
    ASSERT_TRUE(spines.is_object()) << r.output;
    EXPECT_EQ(spines["statusDatas"], nlohmann::json::parse(R"({"LevelVOOnce": 1, "LevelVOSteps": 1, "LevelVOKept": 1, "LevelVOKeeper": 1})"))
        << spines.dump();
    // The medal's key sits in the store every chapter slot shares.
    std::ifstream in(saves / "settings.sav");
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.value("08g_springbox", std::string()), "1") << settings.dump();
}

}  // namespace
