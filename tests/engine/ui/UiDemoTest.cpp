/*
 * Runs UI scripts in the test engine, first the demo script against its scene and then short
 * scripts that must fail. A script's result shows in three places, the log, the exit code and the
 * quit request, and the tests compare all of them. The demo test also decodes a screenshot from
 * the data directory and samples single pixels of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/ui/ScriptRunner.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class UiDemoTest : public test::EngineTest {};

// The y here counts from the opposite edge to the image's rows. With 1080 rows, y = 930 reads row
// 1080 - 1 - 930 = 149.
Color32 DesignPixel(const ImageData& image, int x, int y) { return image.At(x, image.height - 1 - y); }

TEST_F(UiDemoTest, ScriptDrivesTheDemoSceneHeadless) {
    UseContent(test::SourceDir() / "content");
    ASSERT_TRUE(SceneManager::LoadSceneNow("UiDemo"));
    ScriptRunner runner;
    ASSERT_TRUE(runner.LoadFile((test::SourceDir() / "content/Scripts/ui-demo.txt").string()));
    EXPECT_TRUE(runner.RunToEnd(2000)) << log.Joined();
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
    EXPECT_TRUE(log.Contains("ui demo script passed"));
    EXPECT_EQ(Application::ExitCode(), 0);

    // The list scrolled 600 units under its mask: the frame strip above the viewport keeps the
    // frame colour, while the viewport shows the list.
    std::ifstream in(data.path() / "ui-demo-end.png", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ImageData shot;
    ASSERT_TRUE(DecodePng(bytes.str(), shot));
    // The sample points below are fixed coordinates for a shot of this width.
    ASSERT_EQ(shot.width, 1920);
    EXPECT_EQ(DesignPixel(shot, 400, 930), (Color32{0xE0, 0xA0, 0x40, 255}));
    EXPECT_EQ(DesignPixel(shot, 400, 110), (Color32{0xE0, 0xA0, 0x40, 255}));
    // Asking just for a difference from the frame colour keeps the test independent of what the
    // list itself looks like.
    EXPECT_NE(DesignPixel(shot, 400, 900), (Color32{0xE0, 0xA0, 0x40, 255}));
}

TEST_F(UiDemoTest, FailedStepsLogAndEndTheRunWithCodeOne) {
    WriteContent("Scenes/Empty.json", R"({"objects": [{"id": 1, "name": "Thing"}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frobnicate 1 2\n", "script:1: unknown step: frobnicate 1 2"},
        {"frames 1\nassert active Missing\n", "script:2: expected Missing active"},
        {"assert active Thing false\n", "script:1: expected Thing inactive or absent"},
        {"assert text Thing hello\n", "script:1: no label or input field at Thing"},
        {"assert file nothing-here.txt\n", "script:1: no file"},
        {"click Nowhere/At/All\n", "script:1: no active object at Nowhere/At/All"},
        {"drag 1 2 3 4\n", "script:1: expected drag <point> to <point>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log.Clear();
        // Exit code and quit request are static and outlast a script. Without this reset the
        // failure of one case would satisfy the checks of the next.
        Application::Internal_Reset();
        EXPECT_FALSE(ScriptRunner::Run(c.script, 100));
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << log.Joined();
        EXPECT_EQ(Application::ExitCode(), 1);
        EXPECT_TRUE(Application::QuitRequested());
    }
    Application::Internal_Reset();
    // A script whose steps all pass must not ask the application to quit by itself.
    EXPECT_TRUE(ScriptRunner::Run("assert active Thing\nwait 0.1\nframes 2\nlog fine\n", 100));
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace kesh
