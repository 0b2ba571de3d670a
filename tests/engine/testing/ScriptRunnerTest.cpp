#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/EngineAccess.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class UiDemoTest : public test::EngineTest {};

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
    ASSERT_EQ(shot.width, 1920);
    EXPECT_EQ(DesignPixel(shot, 400, 930), (Color32{0xE0, 0xA0, 0x40, 255}));
    EXPECT_EQ(DesignPixel(shot, 400, 110), (Color32{0xE0, 0xA0, 0x40, 255}));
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
        Restart();  // a new run: no quit asked for yet
        ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
        EXPECT_FALSE(ScriptRunner::Run(c.script, 100));
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << log.Joined();
        EXPECT_EQ(Application::ExitCode(), 1);
        EXPECT_TRUE(Application::QuitRequested());
    }
    Restart();  // a new run: no quit asked for yet
    ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
    EXPECT_TRUE(ScriptRunner::Run("assert active Thing\nwait 0.1\nframes 2\nlog fine\n", 100));
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace kesh

namespace kesh {
namespace {

class ScriptStepsTest : public test::EngineTest {};

TEST_F(ScriptStepsTest, StepsInjectInputOnTheirFrames) {
    // A 1280 x 720 screen: design points scale by 2/3.
    EngineAccess::SetSize<Screen>(1280, 720);
    ScriptRunner runner;
    ASSERT_TRUE(
        runner.Load("touch 1 down 300 150\ntouch 2 down 600 300\ntouch 1 move 330 150\n"
                    "touch 1 cancel 330 150\nkey Escape\nkey a down\ntype x # y\nscroll 0 -2 at 0 0\n"));
    auto frame = [&] { Step(); };
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 100}));
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    frame();
    EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>('a')));
    frame();
    // Text steps keep '#' as text.
    EXPECT_EQ(Input::inputString(), "x # y");
    EXPECT_TRUE(Input::GetKey(static_cast<KeyCode>('a')));
    frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
    EXPECT_TRUE(runner.Done());
    EXPECT_FALSE(runner.Failed());
}

TEST_F(ScriptStepsTest, PathsResolveThroughTheCanvasOrTheMainCamera) {
    EngineAccess::SetSize<Screen>(1280, 720);
    GameObject* camGo = GameObject::Create("Cam");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>();
    GameObject* thing = GameObject::Create("Thing");
    thing->transform()->SetPosition({1, 0.5f, 0});
    // Its shape stands above its feet: tapped at the shape's middle.
    GameObject* door = GameObject::Create("Door");
    door->transform()->SetPosition({1, 0.5f, 0});
    auto* shape = door->AddComponent<BoxCollider2D>();
    shape->size = {1, 2};
    shape->offset = {0, 1};
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    canvasGo->AddComponent<Canvas>();
    auto* box = static_cast<RectTransform*>(GameObject::Create("Box", canvasGo->transform(), true)->transform());
    box->anchoredPosition = {-100, 40};
    Step();
    struct Case {
        const char* target;
        Vector2 screen;
    };
    // 100 pixels per unit on the 1920 x 1080 design, shown at 2/3 on the 1280 x 720 screen.
    const Case cases[] = {{"Thing", {(960 + 100) * 2.f / 3, (540 + 50) * 2.f / 3}},
                          {"Door", {(960 + 100) * 2.f / 3, (540 + 150) * 2.f / 3}},
                          {"Canvas/Box", {540, 400}},
                          {"300 150", {200, 100}}};
    for (const Case& c : cases) {
        Vector2 at;
        ASSERT_TRUE(ScriptRunner::ResolvePoint(c.target, at)) << c.target;
        EXPECT_NEAR(at.x, c.screen.x, 1e-3f) << c.target;
        EXPECT_NEAR(at.y, c.screen.y, 1e-3f) << c.target;
    }
    Vector2 unused;
    EXPECT_FALSE(ScriptRunner::ResolvePoint("Canvas/Nothing", unused));
}

TEST_F(ScriptStepsTest, WaitCountsGameFramesOfTheFakeClock) {
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("wait 0.5\nlog half\nframes 3\nlog later\n"));
    int frames = 0;
    while (!log.Contains("half") && frames < 100) Step(), ++frames;
    // Half a second at 60 frames a second from the frame the wait began (the first).
    EXPECT_EQ(frames, 31);
    while (!log.Contains("later") && frames < 100) Step(), ++frames;
    EXPECT_EQ(frames, 34);
}

// A run that builds a picture only every thousandth frame still builds the one each capture
// reads (the frame before it), and only the last frames of a wait before one.
TEST_F(ScriptStepsTest, ACaptureReadsAPictureBuiltTheFrameBefore) {
    struct Case {
        const char* script;
        int captureFrame;
        size_t mostPictures;
    };
    const Case cases[] = {
        {"frames 3\nscreenshot shot-a\n", 3, 4},
        {"wait 0.5\nlog waited\nscreenshot shot-a\n", 30, 4},
        {"frames 2\nscreenshot shot-a\nwait 0.25\nscreenshot shot-b\nframes 20\n", 2, 8},
        {"screenshot shot-a\n", 0, 1},
    };
    renderEvery = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Restart();
        int frame = 0;
        std::vector<int> pictures, captures;
        const int before = Screenshot::Count();
        int renderHook = Engine::AddHook(EnginePhase::Render, [&] { pictures.push_back(frame); });
        int endHook = Engine::AddHook(EnginePhase::EndOfFrame, [&] {
            if (Screenshot::Count() - before > static_cast<int>(captures.size())) captures.push_back(frame);
            ++frame;
        });
        {
            ScriptRunner runner;
            ASSERT_TRUE(runner.Load(c.script));
            EXPECT_TRUE(runner.RunToEnd(200)) << log.Joined();
        }
        Engine::RemoveHook(renderHook);
        Engine::RemoveHook(endHook);
        ASSERT_FALSE(captures.empty());
        EXPECT_EQ(captures.front(), c.captureFrame);
        // The first frame always builds one; every capture reads the picture of the frame before.
        for (int at : captures)
            if (at > 0) {
                EXPECT_NE(std::find(pictures.begin(), pictures.end(), at - 1), pictures.end()) << at;
            }
        EXPECT_LE(pictures.size(), c.mostPictures);
    }
}

// Malformed steps are refused when the script is read, each naming the file, line and step.
TEST_F(ScriptStepsTest, MalformedStepsAreRefusedWithTheirLine) {
    WriteContent("Scenes/Empty.json", R"({"objects": [{"name": "Thing"}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"log ok\nassert active Thing ture\n", "script:2: expected assert active <path> [true|false]: assert active Thing ture"},
        {"assert on Thing yes\n", "script:1: expected assert on <path> [true|false]: assert on Thing yes"},
        {"quit abc\n", "script:1: expected quit [code from 0 to 255]: quit abc"},
        {"quit 300\n", "script:1: expected quit [code from 0 to 255]: quit 300"},
        {"quit 1 2\n", "script:1: expected quit [code from 0 to 255]: quit 1 2"},
        {"frames 2.5\n", "script:1: expected frames <count>: frames 2.5"},
        {"frames 99999999999\n", "script:1: expected frames <count>"},
        {"drag 1 2 to 3 4 frames many\n", "script:1: expected a frame count from 1 to 100000: drag 1 2 to 3 4 frames many"},
        {"touch one down 1 2\n", "script:1: expected touch <finger> down|move|up|cancel <point>: touch one down 1 2"},
        {"wait for Thing soon\n", "script:1: expected wait for <path> [seconds]: wait for Thing soon"},
        {"wait nan\n", "script:1: expected wait <seconds>: wait nan"},
        {"wait inf\n", "script:1: expected wait <seconds>: wait inf"},
        {"assert file a b\n", "script:1: expected assert file <file>: assert file a b"},
        {"screenshot ../../outside\n", "script:1: screenshot: the name \"../../outside\" leaves its folder; refused"},
        {"screenshot /tmp/outside\n", "script:1: screenshot: the name \"/tmp/outside\" is an absolute path; refused"},
        {"# a comment\r\nclick\r\n", "script:2: expected a point: click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log.Clear();
        Restart();  // a new run: no quit asked for yet
        ScriptRunner runner;
        EXPECT_FALSE(runner.Load(c.script));
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << log.Joined();
        EXPECT_EQ(Application::ExitCode(), 1);
    }
    // A file names itself.
    auto file = content.Write("steps.txt", "log a\r\n\r\nquit x\r\n");
    log.Clear();
    ScriptRunner runner;
    EXPECT_FALSE(runner.LoadFile(file.string()));
    EXPECT_EQ(log.Count(LogType::Error, file.string() + ":3: expected quit"), 1) << log.Joined();
}

// Every step the guide's table lists has a parser: each row's example loads on its own, and
// an assert of a kind no row names, or one missing its path, is an unknown step.
TEST_F(ScriptStepsTest, EveryDocumentedStepLoads) {
    std::ifstream guide(test::SourceDir() / "docs/scripts.md");
    ASSERT_TRUE(guide);
    int rows = 0;
    for (std::string line; std::getline(guide, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        // The example is the last cell: "... | `example` |".
        const size_t end = line.rfind("` |");
        const size_t start = end == std::string::npos ? end : line.rfind("| `", end);
        ASSERT_NE(start, std::string::npos) << line;
        const std::string example = line.substr(start + 3, end - start - 3);
        SCOPED_TRACE(example);
        ++rows;
        log.Clear();
        ScriptRunner runner;
        EXPECT_TRUE(runner.Load(example)) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
    }
    EXPECT_GE(rows, 19);
    for (const char* script : {"assert visible Thing\n", "assert active\n"}) {
        SCOPED_TRACE(script);
        log.Clear();
        ScriptRunner runner;
        EXPECT_FALSE(runner.Load(script));
        EXPECT_EQ(log.Count(LogType::Error, "unknown step"), 1) << log.Joined();
    }
}

// '#' opens a comment only at the start of a line or after white space outside quotes, so
// colour tags stay text; CRLF line ends are read as plain ones.
TEST_F(ScriptStepsTest, CommentsLeaveColourTagsAndQuotedHashesAlone) {
    ASSERT_TRUE(
        ScriptRunner::Run("log <color=#ff0000>red</color> # a note\r\n"
                          "log \"a # b\" #c\r\n"
                          "#log hidden\r\n"
                          "   # indented note\n"
                          "log tail#kept\n",
                          20))
        << log.Joined();
    EXPECT_EQ(log.Count(LogType::Log, "<color=#ff0000>red</color>"), 1) << log.Joined();
    EXPECT_EQ(log.Count(LogType::Log, "\"a # b\""), 1);
    EXPECT_EQ(log.Count(LogType::Log, "tail#kept"), 1);
    EXPECT_FALSE(log.Contains("hidden"));
    EXPECT_FALSE(log.Contains("note"));
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

// A step still running when the run ends fails the script; `wait for` gives up on its own
// time-out first, well before a default headless run (600 frames) ends.
TEST_F(ScriptStepsTest, UnfinishedStepsAndWaitForTimeOutsNameTheirStep) {
    struct Case {
        const char* script;
        int frames;
        const char* message;
    };
    const Case cases[] = {
        {"log a\nwait 10\nlog b\n", 30, "script:2: the run ended after 30 frames before this step finished (step 'wait 10')"},
        {"wait for Nobody 0.25\n", 600, "script:1: timed out after 0.25 s waiting for Nobody (step 'wait for Nobody 0.25')"},
        {"wait for Nobody\n", 600, "script:1: timed out after 5 s waiting for Nobody (step 'wait for Nobody')"},
        {"frames 1\nassert active Nobody\n", 10, "script:2: expected Nobody active (step 'assert active Nobody')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log.Clear();
        Restart();  // a new run: no quit asked for yet
        EXPECT_FALSE(ScriptRunner::Run(c.script, c.frames));
        EXPECT_EQ(log.Count(LogType::Error, ""), 1) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << log.Joined();
        EXPECT_EQ(Application::ExitCode(), 1);
    }
    // A quit step ends the script: what follows it is not waited for.
    Restart();  // a new run: no quit asked for yet
    log.Clear();
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("quit 4\nwait 100\n"));
    Step(2);
    EXPECT_TRUE(runner.FinishRun(2));
    EXPECT_EQ(Application::ExitCode(), 4);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh

namespace kesh {
namespace {

// A component with the kinds of field a room's pieces carry: a sound id, a reference, a list.
class ScriptFieldProbe : public MonoBehaviour {
    KESH_OBJECT(ScriptFieldProbe, MonoBehaviour)
public:
    std::string soundId = "door_open";
    Ptr<GameObject> target;
    std::vector<Vector2> stops = {{1, 2}, {0.3f, -4}};
};

}  // namespace
}  // namespace kesh

KESH_TYPE(kesh::ScriptFieldProbe) { KESH_FIELDS(kesh::ScriptFieldProbe, soundId, target, stops); }

namespace kesh {
namespace {

class ScriptFieldTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        PlaceLamp();
    }
    void PlaceLamp() {
        lamp = GameObject::Create("Room");
        GameObject* child = GameObject::Create("Lamp", lamp->transform());
        child->transform()->SetLocalPosition({1.5f, -2, 0});
        light = child->AddComponent<Light2D>();
        light->color = {1, 0.8f, 0.4f, 1};
        light->intensity = 0.3f;
        auto* probe = child->AddComponent<ScriptFieldProbe>();
        probe->target = lamp;
    }
    GameObject* lamp = nullptr;
    Light2D* light = nullptr;
};

// A field reads as the content writes it: floats at their own precision, references as the path
// of their object, records and lists reached part by part; a bare word is a string.
TEST_F(ScriptFieldTest, FieldsCompareAsTheirContentValue) {
    const char* passing[] = {
        "assert field Room/Lamp Light2D.color [1, 0.8, 0.4, 1]",
        "assert field Room/Lamp Light2D.intensity 0.3",
        "assert field Room/Lamp Transform.localPosition [1.5,-2,0]",
        "assert field Room/Lamp ScriptFieldProbe.soundId door_open",
        "assert field Room/Lamp ScriptFieldProbe.soundId \"door_open\"",
        "assert field Room/Lamp ScriptFieldProbe.target \"Room\"",
        "assert field Room/Lamp ScriptFieldProbe.stops.1 [0.3, -4]",
        "assert field Room/Lamp ScriptFieldProbe.stops.0.1 2",
        // A base type names the component too.
        "assert field Room/Lamp MonoBehaviour.enabled true",
    };
    for (const char* step : passing) {
        SCOPED_TRACE(step);
        log.Clear();
        EXPECT_TRUE(ScriptRunner::Run(std::string(step) + "\n", 10)) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
    }
}

TEST_F(ScriptFieldTest, AWrongValueOrAMissingPieceFailsNamingIt) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        // A wrong value shows the value found.
        {"assert field Room/Lamp Light2D.color [1, 0.8, 0.5, 1]\n", "script:1: Light2D.color of Room/Lamp is [1,0.8,0.4,1], expected [1,0.8,0.5,1]"},
        {"assert field Room/Lamp Light2D.intensity \"0.3\"\n", "Light2D.intensity of Room/Lamp is 0.3, expected \"0.3\""},
        {"assert field Room/Lamp Transform.localPosition [1.5, -2]\n", "Transform.localPosition of Room/Lamp is [1.5,-2,0]"},
        {"assert field Room/Lamp ScriptFieldProbe.soundId door_shut\n", "expected \"door_shut\""},
        {"assert field Room/Lamp ScriptFieldProbe.stops.2 [1, 2]\n", "ScriptFieldProbe.stops.2 of Room/Lamp has no part 2"},
        // The object, or the component on it, is not there when the step runs.
        {"assert field Room/Lantern Light2D.intensity 1\n", "script:1: no active object at Room/Lantern"},
        {"assert field Room Light2D.intensity 1\n", "script:1: no Light2D on Room"},
        // Refused when the script is read: an unknown component or field, a type that is no component.
        {"assert field Room/Lamp Lamp2D.intensity 1\n", "script:1: no component type in Lamp2D.intensity"},
        {"assert field Room/Lamp Light2D.brightness 1\n", "script:1: Light2D has no field brightness"},
        {"assert field Room/Lamp Light2D 1\n", "script:1: no component type in Light2D"},
        {"assert field Room/Lamp Light2D.color\n", "expected assert field <path> <Component>.<field> <value>"},
    };
    // A value nested past the JSON readers' depth is compared as plain text.
    const std::string deep = "assert field Room/Lamp ScriptFieldProbe.stops " + std::string(300, '[') + "\n";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({deep.c_str(), "ScriptFieldProbe.stops of Room/Lamp is [[1,2],[0.3,-4]], expected \"[[[["});
    for (const Case& c : all) {
        SCOPED_TRACE(c.script);
        log.Clear();
        Restart();  // a new run: no quit asked for yet
        PlaceLamp();
        EXPECT_FALSE(ScriptRunner::Run(c.script, 10));
        EXPECT_EQ(log.Count(LogType::Error, ""), 1) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << log.Joined();
        EXPECT_EQ(Application::ExitCode(), 1);
    }
}

}  // namespace
}  // namespace kesh
