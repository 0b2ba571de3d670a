#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tools/servicefake/ServiceFake.h"

namespace fs = std::filesystem;

namespace {

using RunResult = kesh::test::CommandResult;

// Runs the game headless on the bundled content with its own data folder.
RunResult RunGame(const std::string& dataDir, const std::string& extra) {
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + (kesh::test::SourceDir() / "content").string() +
                      " --data-dir " + dataDir + " " + extra + " 2>&1";
    return kesh::test::RunCommand(cmd);
}

// How many distinct colours a PNG holds (0 when it does not decode).
size_t Colours(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kesh::ImageData image;
    if (!kesh::DecodePng(bytes, image)) return 0;
    std::set<uint32_t> seen;
    for (const auto& p : image.pixels) {
        seen.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
        if (seen.size() > 1) break;
    }
    return seen.size();
}

std::string SavedLaunches(const fs::path& dataDir) {
    std::ifstream in(dataDir / "savedatas/savedata.sav");
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() && j.contains("DemoLaunches") ? j["DemoLaunches"].get<std::string>() : "";
}

TEST(GameRun, HeadlessRunLoadsTheSampleScenesAndAutosaves) {
    kesh::test::TempDir data;
    RunResult first = RunGame(data.str(), "--frames 400 --dump");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("scene Main"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("scene SaveDemo"), std::string::npos) << first.output;
    // The load writes the file at once; the change is written by the autosave 5 s later.
    EXPECT_EQ(SavedLaunches(data.path()), "1") << first.output;
    RunResult second = RunGame(data.str(), "--frames 400");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(SavedLaunches(data.path()), "2");
}

TEST(GameRun, DemoTourCapturesEverySampleScene) {
    kesh::test::TempDir data;
    kesh::test::TempDir shots;
    std::ifstream in(kesh::test::SourceDir() / "content/Scenes/Main.json");
    auto main = nlohmann::json::parse(in);
    // Long enough for every scene of the tour, however many there are (60 frames a second), each
    // scene's load and fade taking a few frames beyond its seconds.
    int frames = 600;
    for (const auto& c : main["objects"][0]["components"])
        if (c["type"] == "demo.DemoTour") {
            const size_t count = c["fields"]["scenes"].size();
            frames = std::max(frames, static_cast<int>((count + 1) * c["fields"].value("secondsEach", 1.5) * 60 + count * 10));
        }
    RunResult r = RunGame(data.str(), "--frames " + std::to_string(frames) + " --screenshot " + shots.str());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int demos = 0;
    for (const auto& c : main["objects"][0]["components"])
        if (c["type"] == "demo.DemoTour")
            for (const auto& name : c["fields"]["scenes"]) {
                fs::path shot = shots.path() / (name.get<std::string>() + ".png");
                EXPECT_TRUE(fs::exists(shot)) << name;
                // A scene that failed to build shows one flat colour.
                EXPECT_GT(Colours(shot), 1u) << name;
                ++demos;
            }
    EXPECT_GE(demos, 4);
    EXPECT_TRUE(fs::exists(shots.path() / "final.png"));
}

// Each demo scene's own script drives it headless to its closing line.
TEST(GameRun, DemoScriptsPass) {
    struct Case {
        const char* scene;
        const char* script;
        const char* passedLine;
    };
    const Case cases[] = {
        {"UiDemo", "ui-demo.txt", "ui demo script passed"},
        {"TypedTweenDemo", "typed-tween-demo.txt", "typed tween demo script passed"},
        {"ScreensDemo", "screens-demo.txt", "screens demo script passed"},
        {"AntiAddictionDemo", "anti-addiction-demo.txt", "anti-addiction demo script passed"},
        {"MotionsDemo", "motions-demo.txt", "motions demo script passed"},
        {"NetDemo", "net-demo.txt", "net demo script passed"},
        {"EffectsDemo", "effects-demo.txt", "effects demo script passed"},
        {"NavigationDemo", "navigation-demo.txt", "navigation demo script passed"},
        {"GameStart", "game-start.txt", "game start script passed"},
        {"StateMachineDemo", "state-machine-demo.txt", "state machine demo script passed"},
        {"EventsDemo", "events-demo.txt", "events demo script passed"},
        {"FrameworkSamplesHub", "framework-samples.txt", "framework samples script passed"},
        {"SampleBench", "sample-bench.txt", "sample bench script passed"},
        {"CurtainDemo", "curtain-demo.txt", "curtain demo script passed"},
        {"TextEffectsDemo", "text-effects-demo.txt", "text effects demo script passed"},
        {"AreaDemo", "area-demo.txt", "area demo script passed"},
        {"ServiceDemo", "service-demo.txt", "service demo script passed"},
        {"GameStart", "coin-diary-demo.txt", "coin diary demo script passed"},
        {"GameStart", "level-strip.txt", "level strip script passed"},
        {"RoomViewsDemo", "room-views-demo.txt", "room views demo script passed"},
        {"GameStart", "menu-screens.txt", "menu screens script passed"},
        {"AntiAddictionSamples", "anti-addiction-samples.txt", "anti-addiction samples script passed"},
        {"GameStart", "prop-demo.txt", "prop demo script passed"},
    };
    // The game's start downloads the kit settings from the sample's service address, as a run
    // with the stand-in does; a stand-in already listening there serves as well.
    kesh::fake::ServiceFake backEnd;
    backEnd.Start(18089);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        kesh::test::TempDir data;
        kesh::test::TempDir shots;
        std::string script = (kesh::test::SourceDir() / "content/Scripts" / c.script).string();
        RunResult r =
            RunGame(data.str(), std::string("--scene ") + c.scene + " --frames 3000 --script " + script + " --screenshot " + shots.str());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.passedLine), std::string::npos) << r.output;
    }
}

TEST(GameRun, BadOptionsAreRefused) {
    kesh::test::TempDir data;
    RunResult r = RunGame(data.str(), "--frames many");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad frame count"), std::string::npos);
}

}  // namespace
