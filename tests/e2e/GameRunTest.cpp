/*
 * Runs the game binary as a child process and checks what it leaves behind: exit code, log text,
 * save files and screenshots. RunGame builds the command line for every test here, and each test
 * works in temporary folders. The tour test takes its list of scenes from the content itself,
 * while the scripted demos come from a table that a parameterised test turns into one test per
 * row.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tests/e2e/SampleContent.h"

namespace fs = std::filesystem;

namespace {

using RunResult = kesh::test::CommandResult;

// Runs the game headless with its own data folder, on the bundled content unless `extra` names
// another.
RunResult RunGame(const std::string& dataDir, const std::string& extra) {
    // Callers that bring their own content put the option in `extra`; the bundled folder is added
    // only when it is absent, so the option is not given twice.
    std::string content = extra.find("--content ") == std::string::npos ? " --content " + (kesh::test::SourceDir() / "content").string() : "";
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless" + content + " --data-dir " + dataDir + " " + extra + " 2>&1";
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
        // Packs the four channels into one key, so red 1, green 2, blue 3, alpha 4 becomes
        // 0x01020304, and pixels differing only in alpha count as different. The casts come before
        // the shifts to keep the arithmetic unsigned.
        seen.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
        // Stops at the second colour, since the caller only asks for more than one; the result is
        // therefore never above 2.
        if (seen.size() > 1) break;
    }
    return seen.size();
}

// Reads the launch counter, which the store keeps as text. A missing file, unreadable JSON or
// absent key gives "", which matches no expected count.
std::string SavedLaunches(const fs::path& dataDir) {
    std::ifstream in(dataDir / "savedatas/savedata.sav");
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() && j.contains("DemoLaunches") ? j["DemoLaunches"].get<std::string>() : "";
}

TEST(GameRun, HeadlessRunLoadsTheSampleScenesAndAutosaves) {
    kesh::test::TempDir data;
    // At 60 frames a second, 400 frames last about 6.7 seconds, which leaves room for the autosave
    // at 5. A shorter run could end before the count is written.
    RunResult first = RunGame(data.str(), "--frames 400 --dump");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("scene Main"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("scene SaveDemo"), std::string::npos) << first.output;
    // The load writes the file at once; the change is written by the autosave 5 s later.
    EXPECT_EQ(SavedLaunches(data.path()), "1") << first.output;
    // Uses the first run's data folder again on purpose: the count can reach 2 only if the saved 1
    // was loaded.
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
    // The tour component is looked for on the scene's first object only, here and in the loop
    // below, so it has to stay there.
    for (const auto& c : main["objects"][0]["components"])
        if (c["type"] == "demo.DemoTour") {
            const size_t count = c["fields"]["scenes"].size();
            // One stay more than there are scenes, plus 10 frames for each. With 1.5 seconds each,
            // 10 scenes need 11 * 90 + 100 = 1090 frames; 4 scenes need 490, so the floor of 600
            // holds.
            frames = std::max(frames, static_cast<int>((count + 1) * c["fields"].value("secondsEach", 1.5) * 60 + count * 10));
        }
    RunResult r = RunGame(data.str(), "--frames " + std::to_string(frames) + " --screenshot " + shots.str());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int demos = 0;
    for (const auto& c : main["objects"][0]["components"])
        if (c["type"] == "demo.DemoTour")
            for (const auto& name : c["fields"]["scenes"]) {
                // Screenshots are matched by scene name, one PNG for each scene in the tour's
                // list.
                fs::path shot = shots.path() / (name.get<std::string>() + ".png");
                EXPECT_TRUE(fs::exists(shot)) << name;
                // A scene that failed to build shows one flat colour.
                EXPECT_GT(Colours(shot), 1u) << name;
                ++demos;
            }
    // Keeps the test from passing with nothing checked, as it would if the component were gone or
    // its list empty.
    EXPECT_GE(demos, 4);
    EXPECT_TRUE(fs::exists(shots.path() / "final.png"));
}

// Each demo scene's own script drives it headless to its closing line. One test per script, so
// they run side by side and each has its own time limit.
struct DemoScript {
    const char* scene;
    const char* script;
    const char* passedLine;
    // None plays on the bundled content; the other two set up a SampleContent and differ only in
    // the port number handed to it.
    enum Service { None, OwnPort, SamplePort };
    Service service = None;  // the run talks to the sample's service address
};

// Several rows may share a scene, but each script must be listed once, because the test's name is
// made from the script's file name.
const DemoScript demoScripts[] = {
    {"UiDemo", "ui-demo.txt", "ui demo script passed"},
    {"TypedTweenDemo", "typed-tween-demo.txt", "typed tween demo script passed"},
    {"ScreensDemo", "screens-demo.txt", "screens demo script passed"},
    {"AntiAddictionDemo", "anti-addiction-demo.txt", "anti-addiction demo script passed", DemoScript::OwnPort},
    {"MotionsDemo", "motions-demo.txt", "motions demo script passed"},
    {"NetDemo", "net-demo.txt", "net demo script passed"},
    {"EffectsDemo", "effects-demo.txt", "effects demo script passed"},
    {"NavigationDemo", "navigation-demo.txt", "navigation demo script passed"},
    {"GameStart", "game-start.txt", "game start script passed", DemoScript::OwnPort},
    {"StateMachineDemo", "state-machine-demo.txt", "state machine demo script passed"},
    {"EventsDemo", "events-demo.txt", "events demo script passed"},
    {"FrameworkSamplesHub", "framework-samples.txt", "framework samples script passed"},
    {"SampleBench", "sample-bench.txt", "sample bench script passed"},
    {"CurtainDemo", "curtain-demo.txt", "curtain demo script passed"},
    {"TextEffectsDemo", "text-effects-demo.txt", "text effects demo script passed"},
    {"AreaDemo", "area-demo.txt", "area demo script passed"},
    {"ServiceDemo", "service-demo.txt", "service demo script passed", DemoScript::OwnPort},
    {"GameStart", "coin-diary-demo.txt", "coin diary demo script passed", DemoScript::OwnPort},
    {"GameStart", "level-strip.txt", "level strip script passed", DemoScript::OwnPort},
    {"RoomViewsDemo", "room-views-demo.txt", "room views demo script passed"},
    {"GameStart", "menu-screens.txt", "menu screens script passed", DemoScript::OwnPort},
    {"GameStart", "achievements.txt", "achievements script passed", DemoScript::OwnPort},
    {"PlayTrackingDemo", "play-tracking-demo.txt", "play tracking demo script passed", DemoScript::OwnPort},
    {"AntiAddictionSamples", "anti-addiction-samples.txt", "anti-addiction samples script passed", DemoScript::SamplePort},
    {"GameStart", "prop-demo.txt", "prop demo script passed", DemoScript::OwnPort},
    {"GameStart", "hints-demo.txt", "hints demo script passed", DemoScript::OwnPort},
};

class DemoScriptRun : public testing::TestWithParam<DemoScript> {};

TEST_P(DemoScriptRun, Passes) {
    const DemoScript& c = GetParam();
    // The game's start downloads the kit settings from the sample's service address, as a run
    // with the stand-in does.
    std::optional<kesh::test::SampleContent> sample;
    std::string content, script = (kesh::test::SourceDir() / "content/Scripts" / c.script).string();
    if (c.service != DemoScript::None) {
        // The sample lives in the optional until the test ends, so it outlasts the game run that
        // uses it. SamplePort asks for the fixed number 18089; a second row using it could meet
        // the first when tests run side by side.
        sample.emplace(c.service == DemoScript::SamplePort ? 18089 : 0);
        ASSERT_TRUE(sample->ready());
        content = sample->contentArg();
        // Replaces the path into the source tree with the one the sample gives for the same
        // script.
        script = sample->script(c.script);
    }
    kesh::test::TempDir data;
    kesh::test::TempDir shots;
    // The content argument follows the scene name directly, so it must begin with its own space;
    // for None it is empty and RunGame adds the bundled folder.
    RunResult r = RunGame(data.str(), std::string("--scene ") + c.scene + content + " --frames 3000 --script " + script +
                                          " --screenshot " + shots.str());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(c.passedLine), std::string::npos) << r.output;
}

// Test names may hold only letters, digits and underscores, so the extension and hyphens are
// dropped: "ui-demo.txt" is cut to "ui-demo" and becomes "UiDemo".
INSTANTIATE_TEST_SUITE_P(GameRun, DemoScriptRun, testing::ValuesIn(demoScripts), [](const auto& info) {
    std::string name = info.param.script;
    name = name.substr(0, name.find('.'));
    std::string out;
    bool upper = true;
    for (char ch : name) {
        if (ch == '-') {
            upper = true;
            continue;
        }
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        upper = false;
    }
    return out;
});

// A frame count that is not a number must end the run with exit code 2 and a message, not fall
// back to some default.
TEST(GameRun, BadOptionsAreRefused) {
    kesh::test::TempDir data;
    RunResult r = RunGame(data.str(), "--frames many");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad frame count"), std::string::npos);
}

}  // namespace
