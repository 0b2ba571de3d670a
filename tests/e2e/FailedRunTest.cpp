// Runs of the game executable on bad content, options and scripts: each ends with a clear
// message and an exit code that says the run failed, never an abort.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

using RunResult = kesh::test::CommandResult;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// `args` after the executable; stderr joins stdout unless `stdoutOnly`.
RunResult RunKesh(const std::string& args, bool stdoutOnly = false) {
    std::string cmd = std::string(KESH_GAME_BINARY) + " " + args + (stdoutOnly ? " 2>/dev/null" : " 2>&1");
    return kesh::test::RunCommand(cmd);
}

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A small content folder: one scene with a good object and whatever a case adds.
class FailedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("project.json", R"({"firstScene": "Main", "productName": "Bad"})");
        fs::create_directories(content.path() / "Resources");
    }
    RunResult RunHeadless(const std::string& extra, int frames = 10) {
        return RunKesh("--headless --frames " + std::to_string(frames) + " --content " + Quote(content.str()) + " --data-dir " +
                       Quote((data.path() / "d").string()) + " " + extra);
    }
    kesh::test::TempDir content;
    kesh::test::TempDir data;
};

// Each wrongly typed value, placed in a scene and in a template the scene places: the run goes
// on to its end, logs one error naming the file and the JSON pointer, and exits with code 3.
TEST_F(FailedRunTest, BadValuesInScenesAndTemplatesFailTheRunWithFileAndKey) {
    struct Case {
        const char* object;
        const char* key;  // JSON pointer below the object
    };
    const Case cases[] = {
        {R"({"name": 5})", "/name"},
        {R"({"name": null})", "/name"},
        {R"({"name": "X", "active": "yes"})", "/active"},
        {R"({"name": "X", "layer": "x"})", "/layer"},
        {R"({"name": "X", "transform": {"rotation": ["a", 0, 0]}})", "/transform/rotation"},
        {R"({"name": "X", "components": [5]})", "/components/0"},
        {R"({"name": "X", "components": [{"type": 5}]})", "/components/0/type"},
    };
    for (const Case& c : cases) {
        for (bool inTemplate : {false, true}) {
            SCOPED_TRACE(std::string(c.object) + (inTemplate ? " in a template" : " in a scene"));
            std::string file, pointer;
            if (inTemplate) {
                content.Write("Resources/Prefabs/Thing.json",
                              std::string(R"({"root": {"name": "Thing", "children": [)") + c.object + "]}}");
                content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good"}, {"template": "Prefabs/Thing"}]})");
                file = "Prefabs/Thing.json", pointer = std::string("/root/children/0") + c.key;
            } else {
                content.Write("Scenes/Main.json", std::string(R"({"objects": [{"name": "Good"}, )") + c.object + "]}");
                file = "Scenes/Main.json", pointer = std::string("/objects/1") + c.key;
            }
            RunResult r = RunHeadless("--dump");
            EXPECT_FALSE(r.signalled) << r.output;
            EXPECT_EQ(r.exitCode, 3) << r.output;
            EXPECT_EQ(Count(r.output, "[error] "), 2) << r.output;  // the value, then the run's verdict
            EXPECT_EQ(Count(r.output, file + " " + pointer + ": "), 1) << r.output;
            EXPECT_NE(r.output.find("the run failed: 1 content error(s)"), std::string::npos) << r.output;
            EXPECT_NE(r.output.find("  Good [Transform]"), std::string::npos) << r.output;  // the rest loaded
        }
    }
}

// A window run (the offscreen video driver under the tests) fails on a content error as well.
TEST_F(FailedRunTest, AWindowRunWithContentErrorsFailsToo) {
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good"}, {"name": 5}]})");
    RunResult r = RunKesh("--frames 5 --content " + Quote(content.str()) + " --data-dir " + Quote((data.path() / "w").string()));
    EXPECT_FALSE(r.signalled) << r.output;
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("the run failed: 1 content error(s)"), std::string::npos) << r.output;
}

// A window run with no display to open (none named, or one that is not there) says so and stops
// before it touches the data folder; the same run headless goes on.
TEST_F(FailedRunTest, AWindowRunWithoutADisplayStopsWithAClearMessage) {
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good"}]})");
    const std::string unset = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY ";
    const std::string game = std::string(KESH_GAME_BINARY) + " --frames 5 --content " + Quote(content.str()) + " --data-dir ";
    struct Case {
        const char* what;
        std::string env;
        const char* where;
    };
    const Case cases[] = {
        {"no display named", unset, "DISPLAY is not set"},
        {"a display that is not there", unset + "DISPLAY=:97 ", "DISPLAY=:97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = data.path() / ("nd" + std::to_string(&c - cases));
        RunResult r = kesh::test::RunCommand(c.env + game + Quote(dir.string()) + " 2>&1");
        EXPECT_FALSE(r.signalled) << r.output;
        EXPECT_EQ(r.exitCode, 5) << r.output;
        EXPECT_NE(r.output.find("no display could be opened (" + std::string(c.where)), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("run with --headless"), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(dir)) << r.output;
        RunResult headless = kesh::test::RunCommand(c.env + game + Quote(dir.string()) + " --headless 2>&1");
        EXPECT_EQ(headless.exitCode, 0) << headless.output;
    }
}

// Settings assets: a bad field only warns; an unreadable file or a bad type is one error however
// often the game asks for the asset (tweens ask every frame), and fails the run.
TEST_F(FailedRunTest, BadSettingsAssetsAreReportedOnce) {
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good"}]})");
    struct Case {
        const char* settings;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "KeshTweenSetting", "fields": {"timeScale": "fast"}})", 0,
         "KeshTweenSetting.json /fields/timeScale: settings: field \"timeScale\" of KeshTweenSetting"},
        {R"({"type": "KeshTweenSetting", "fields": {"timescale": 2}})", 0, "settings: KeshTweenSetting has no field \"timescale\""},
        {"{\"type\": \"KeshTweenSetting\",\n \"fields\": {\"timeScale\": 2,}}", 3, "KeshTweenSetting.json:2:28: syntax error"},
        {R"({"type": 5})", 3, "KeshTweenSetting.json /type: the settings type must be a string"},
        {R"({"type": "NoSuchSetting"})", 3, "KeshTweenSetting.json /type: unknown settings type NoSuchSetting"},
    };
    // A tween on the scene asks for the settings on every step.
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good", "components": [
        {"type": "TweenPosition", "fields": {}}]}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        content.Write("Resources/KeshTweenSetting.json", c.settings);
        RunResult r = RunHeadless("", 120);
        EXPECT_FALSE(r.signalled) << r.output;
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_EQ(Count(r.output, c.message), 1) << r.output;
        EXPECT_LE(Count(r.output, "\n"), 8) << r.output;
    }
}

TEST_F(FailedRunTest, ProjectFileAndFirstSceneThatDoNotParseSayWhereAndWhy) {
    content.Write("project.json", "{\"firstScene\": \"Main\"\n \"productName\": \"Bad\"}");
    RunResult r = RunHeadless("");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("project file is unreadable: " + content.str() + "/project.json:2:14: syntax error"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("no project.json"), std::string::npos) << r.output;

    content.Write("project.json", R"({"firstScene": "Main"})");
    content.Write("Scenes/Main.json", "{\"objects\": [\n  {\"name\": \"A\"},\n]}");
    r = RunHeadless("");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Scene 'Main' is not valid JSON: " + content.str() + "/Scenes/Main.json:3:1: syntax error"), std::string::npos)
        << r.output;
}

// Options out of range are refused (exit 2) instead of wrapping; --help is not an error.
TEST_F(FailedRunTest, BadOptionsAreRefusedAndHelpPrintsUsage) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--frames 2147483648", "bad frame count: '2147483648'"},
        {"--frames 4294967296", "bad frame count: '4294967296'"},
        {"--frames ''", "bad frame count: ''"},
        {"--frames 99999999999", "bad frame count: '99999999999'"},
        {"--frames -1", "bad frame count: '-1'"},
        {"--frames 12x", "bad frame count: '12x'"},
        {"--fixed-dt nan", "bad frame length: 'nan'"},
        {"--fixed-dt inf", "bad frame length: 'inf'"},
        {"--fixed-dt 0", "bad frame length: '0'"},
        {"--fixed-dt 1e40", "bad frame length: '1e40'"},
        {"--fixed-dt ''", "bad frame length: ''"},
        {"--render-every 0", "bad picture interval: '0'"},
        {"--render-every 2x", "bad picture interval: '2x'"},
        {"--window 0x10", "bad window size: 0x10"},
        {"--window 800x600junk", "bad window size: 800x600junk"},
        {"--window 800x", "bad window size: 800x"},
        {"--window x600", "bad window size: x600"},
        {"--window 800X600", "bad window size: 800X600"},
        {"--window 99999999999x600", "bad window size: 99999999999x600"},
        {"--frames", "missing value for --frames"},
        {"--fly", "unknown option: --fly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = RunKesh(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_EQ(r.output.rfind(c.message, 0), 0u) << r.output;
        EXPECT_NE(r.output.find("usage: kesh"), std::string::npos) << r.output;
    }
    RunResult help = RunKesh("--help", true);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output.rfind("usage: kesh [options]", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("exit codes:"), std::string::npos) << help.output;
    EXPECT_EQ(RunHeadless("--frames 2147483647 --fixed-dt 0.5 --help").exitCode, 0);
}

// A script that fails, or has not finished when the frames run out, fails the run (exit 1)
// naming its file, line and step.
TEST_F(FailedRunTest, BadAndUnfinishedScriptsFailTheRun) {
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "Good"}]})");
    struct Case {
        const char* script;
        int frames;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"log start\r\nassert active Good ture\r\n", 10, 1,
         "steps.txt:2: expected assert active <path> [true|false]: assert active Good ture"},
        {"quit abc\n", 10, 1, "steps.txt:1: expected quit [code from 0 to 255]: quit abc"},
        {"log a\nwait 5\nlog b\n", 30, 1, "steps.txt:2: the run ended after 30 frames before this step finished (step 'wait 5')"},
        {"wait for Nobody 0.2\n", 60, 1, "steps.txt:1: timed out after 0.2 s waiting for Nobody (step 'wait for Nobody 0.2')"},
        {"assert active Good # the one object\nquit 7\n", 10, 7, "steps.txt: done"},
        {"assert active Good\n", 10, 0, "steps.txt: done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::path script = content.Write("steps.txt", c.script);
        RunResult r = RunHeadless("--script " + Quote(script.string()), c.frames);
        EXPECT_FALSE(r.signalled) << r.output;
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_EQ(Count(r.output, c.message), 1) << r.output;
        EXPECT_EQ(Count(r.output, "[error] "), c.exitCode == 1 ? 1 : 0) << r.output;
    }
    RunResult missing = RunHeadless("--script " + Quote(content.str() + "/none.txt"));
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("none.txt: cannot read the file"), std::string::npos) << missing.output;
}

// A table or scene the game needs, missing from the content: New Game names it in a readable
// error, an alert tells the player and leads back to the title menu, and the run fails with the
// content errors' exit code.
TEST_F(FailedRunTest, AMissingChapterTableOrSceneAlertsBackToTheMenuAndFailsTheRun) {
    struct Case {
        const char* file;
        const char* shown;
        const char* logged;
        const char* summary;
    };
    const Case cases[] = {
        {"Resources/Config/ChapterB.csv", "Config/ChapterB", "the table Config/ChapterB.csv is missing",
         "the run failed: 1 content error(s)"},
        {"Scenes/LevelC1-S1-B.json", "Scenes/LevelC1-S1-B", "Scene 'LevelC1-S1-B' couldn't be loaded",
         "the run failed: 0 content error(s), 1 scene load(s) failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        kesh::test::SampleContent sample;
        ASSERT_TRUE(sample.ready());
        fs::remove(sample.content() / c.file);
        fs::path script = content.Write("new-game.txt", std::string("wait for KeshManager/SceneLayer/Menu/NewGame 15\n"
                                                                    "wait 0.5\n"
                                                                    "click KeshManager/SceneLayer/Menu/NewGame\n"
                                                                    "wait for KeshManager/WindowLayer/AlertWindow/Panel/Buttons/Confirm 8\n"
                                                                    "wait 0.5\n"
                                                                    "assert text KeshManager/WindowLayer/AlertWindow/Panel/Desc "
                                                                    "Part of the game is missing (") +
                                                            c.shown +
                                                            "). Back to the title menu.\n"
                                                            "click KeshManager/WindowLayer/AlertWindow/Panel/Buttons/Confirm\n"
                                                            "wait for KeshManager/SceneLayer/Menu/NewGame 8\n"
                                                            "log back at the menu\n");
        RunResult r = RunKesh("--headless" + sample.contentArg() + " --scene GameStart --data-dir " +
                              Quote((data.path() / fs::path(c.file).stem()).string()) + " --script " + Quote(script.string()));
        EXPECT_FALSE(r.signalled) << r.output;
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_EQ(Count(r.output, c.logged), 1) << r.output;
        EXPECT_NE(r.output.find("back at the menu"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.summary), std::string::npos) << r.output;
    }
}

// A broken scene in the demo tour: the tour goes on, and the run names the scene and fails.
TEST_F(FailedRunTest, BrokenTourSceneFailsTheRun) {
    fs::path copy = content.path() / "tour";
    fs::copy(kesh::test::SourceDir() / "content", copy, fs::copy_options::recursive);
    std::ifstream in(copy / "Scenes/Main.json");
    auto main = nlohmann::json::parse(in);
    std::string broken;
    for (const auto& c : main["objects"][0]["components"])
        if (c["type"] == "demo.DemoTour") broken = c["fields"]["scenes"][0];
    ASSERT_FALSE(broken.empty());
    fs::path scene = copy / "Scenes" / (broken + ".json");
    std::ifstream sceneIn(scene);
    std::string text((std::istreambuf_iterator<char>(sceneIn)), std::istreambuf_iterator<char>());
    sceneIn.close();
    // One stray comma after the first object's opening brace.
    size_t at = text.find('{', text.find("\"objects\""));
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 1, ",");
    std::ofstream(scene, std::ios::trunc) << text;
    RunResult r =
        RunKesh("--headless --frames 200 --content " + Quote(copy.string()) + " --data-dir " + Quote((data.path() / "t").string()));
    EXPECT_FALSE(r.signalled) << r.output;
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("Scene '" + broken + "' is not valid JSON: " + scene.string() + ":"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scene load(s) failed"), std::string::npos) << r.output;
}

}  // namespace
