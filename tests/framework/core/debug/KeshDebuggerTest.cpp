// The on-screen debugger: frame-rate figure, skin loading, window states, tabs and switches.

#include "framework/core/debug/KeshDebugger.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/debug/LogConsoleView.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// Runs the debugger in the test engine and works it by the labels of its buttons, with no pointer
// input. The tests also read its underscore fields directly, to compare its state with the objects
// it draws.
class KeshDebuggerTest : public test::EngineTest {
protected:
    // The frame after creation lets the debugger start, build its window and look for its skin
    // before a test inspects it.
    KeshDebugger* Make() {
        GameObject* go = KeshDebugger::Create();
        Step();
        return go->GetComponent<KeshDebugger>();
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

TEST_F(KeshDebuggerTest, TheFrameRateChangesAtMostOnceASecondOfRealTime) {
    KeshDebugger* d = Make();
    Time::SetTimeScale(0);  // real time still runs
    StepSeconds(0.5f);
    // Half a second is less than one full measuring period, so the figure still has its initial
    // value.
    EXPECT_EQ(d->_fps, 0);
    StepSeconds(0.6f);
    EXPECT_NEAR(d->_fps, 60, 1);
    int first = d->_fps;
    // Only about 0.6 seconds have passed since the last change, so the slower frames must not show
    // yet.
    for (int i = 0; i < 15; ++i) Engine::Frame(1.0f / 30.0f);  // half a second at 30 frames a second
    EXPECT_EQ(d->_fps, first);
    for (int i = 0; i < 18; ++i) Engine::Frame(1.0f / 30.0f);
    // The second measured here still holds a few frames from the 60-a-second stretch, which pushes
    // the result slightly above 30; hence the wider tolerance.
    EXPECT_NEAR(d->_fps, 30, 3);
    // The time scale is global and would stop game time for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(KeshDebuggerTest, WhileDebuggingIsOffNothingIsCountedOrDrawn) {
    KeshDebugger* d = Make();
    d->AllowDebugging = false;
    int counted = d->_frameNumber;
    StepSeconds(2);
    // Two seconds would be enough for a new figure if frames were still being counted.
    EXPECT_EQ(d->_fps, 0);
    EXPECT_EQ(d->_frameNumber, counted);
    EXPECT_FALSE(d->transform()->Find("DebuggerCanvas/Window")->gameObject()->activeSelf());
    d->AllowDebugging = true;
    // One frame is enough to bring the window back, because switching off hides the window and not
    // the debugger object itself.
    Step();
    EXPECT_TRUE(d->transform()->Find("DebuggerCanvas/Window")->gameObject()->activeSelf());
}

TEST_F(KeshDebuggerTest, AMissingSkinIsTriedOnceAndAPresentOneIsUsed) {
    KeshDebugger* bare = Make();
    // The search is marked as done even though it found nothing, which keeps it from being
    // repeated every frame.
    EXPECT_TRUE(bare->_hasGetSkin);
    EXPECT_FALSE(bare->_debuggerSkin);

    // Written after the first debugger has searched, so only one created from now on can find it.
    WriteContent("Resources/DebuggerSkin.json", R"({"type": "DebuggerSkin", "fields": {"windowColor": {"r": 1, "g": 0, "b": 0, "a": 1}}})");
    KeshDebugger* skinned = Make();
    // Gives the skin time to load and its window colour time to reach the image.
    Step(3);
    ASSERT_TRUE(skinned->_debuggerSkin);
    EXPECT_FALSE(bare->_debuggerSkin);  // the first one does not look again
    auto* image = skinned->transform()->Find("DebuggerCanvas/Window")->GetComponent<Image>();
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
}

TEST_F(KeshDebuggerTest, TheFrameRateButtonSwitchesBetweenShrunkAndExpandedWindows) {
    KeshDebugger* d = Make();
    EXPECT_EQ(d->gameObject()->name, "Debugger");
    EXPECT_EQ(d->gameObject()->scene()->name, "DontDestroyOnLoad");
    // The expanded window takes the full screen width and 0.6 of the height; shrunk, it is 200 by
    // 100.
    EXPECT_EQ(d->Expansion_Size, Vector2(static_cast<float>(kesh::Screen::width()), 0.6f * static_cast<float>(kesh::Screen::height())));
    EXPECT_FLOAT_EQ(d->_windowRect.width, 200);
    EXPECT_FLOAT_EQ(d->_windowRect.height, 100);
    auto* tabs = d->transform()->Find("DebuggerCanvas/Window/Tabs")->gameObject();
    EXPECT_FALSE(tabs->activeSelf());

    // The button's label contains the current figure. It reads "FPS:0" because less than a second
    // has passed since the debugger was made; after a longer wait this label would no longer
    // match.
    EXPECT_TRUE(d->Press("FPS:0"));
    Step();
    EXPECT_TRUE(d->_expansion);
    EXPECT_FLOAT_EQ(d->_windowRect.width, d->Expansion_Size.x);
    EXPECT_TRUE(tabs->activeSelf());
    auto* title = d->transform()->Find("DebuggerCanvas/Window/Title")->GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "DEBUGGER");

    // Drag distances count upwards as positive, whereas the window's y grows downwards, so -20
    // moves it to y = 20.
    d->DragWindow(Vector2(30, -20));  // right and down
    Step();
    EXPECT_FLOAT_EQ(d->_windowRect.x, 30);
    EXPECT_FLOAT_EQ(d->_windowRect.y, 20);
    d->Press("FPS:0");
    Step();
    EXPECT_FLOAT_EQ(d->_windowRect.width, 200);
    EXPECT_FLOAT_EQ(d->_windowRect.x, 30);  // dragged in every state
}

TEST_F(KeshDebuggerTest, EachTabShowsItsFiguresAndButtons) {
    KeshDebugger* d = Make();
    d->Press("FPS:0");
    struct Case {
        const char* tab;
        DebugType type;
        // Only the start of each line is compared, since the values behind it depend on the
        // machine.
        std::vector<std::string> lineStarts;
        // A tab may offer more buttons than these; the listed ones must come first and in this
        // order.
        std::vector<std::string> firstActions;
    };
    const Case cases[] = {
        {"内存",
         DebugType::Memory,
         {"Memory Information", "总内存：", "已占用内存：", "空闲中内存："},
         {"卸载未使用的资源", "使用GC垃圾回收"}},
        {"系统", DebugType::System, {"System Information", "操作系统：", "系统内存："}, {}},
        {"分辨率", DebugType::Screen, {"Screen Information", "DPI：", "分辨率："}, {"全屏"}},
        {"质量", DebugType::Quality, {"Quality Information", "图形质量："}, {"降低一级图形质量", "提升一级图形质量"}},
        {"系统环境",
         DebugType::Environment,
         {"Environment Information", "项目名称：", "项目ID：", "项目版本："},
         {"打开Log", "关闭Log", "关闭Debugger", "退出程序"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_TRUE(d->Press(c.tab));
        Step();
        EXPECT_EQ(d->_debugType, c.type);
        std::vector<std::string> lines = d->TabLines();
        // Stops the test here if there are too few lines, as the loop below would otherwise read
        // past the end.
        ASSERT_GE(lines.size(), c.lineStarts.size());
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with check.
        for (size_t i = 0; i < c.lineStarts.size(); ++i) EXPECT_EQ(lines[i].rfind(c.lineStarts[i], 0), 0u) << lines[i];
        std::vector<std::string> labels = d->ActionLabels();
        ASSERT_GE(labels.size(), c.firstActions.size());
        for (size_t i = 0; i < c.firstActions.size(); ++i) EXPECT_EQ(labels[i], c.firstActions[i]);
        auto* content = d->transform()->Find("DebuggerCanvas/Window/Content")->GetComponent<Text>();
        EXPECT_EQ(content->GetText().rfind(c.lineStarts[0], 0), 0u);
        if (!c.firstActions.empty()) {
            // Each button is a child object named after its label, so it can be found by path.
            EXPECT_TRUE(d->transform()->Find("DebuggerCanvas/Window/Actions/" + c.firstActions[0]));
        }
    }
}

TEST_F(KeshDebuggerTest, QualityButtonsMoveOneLevelAndTheEndsAreMarked) {
    struct Case {
        int level, count;
        const char* mark;
    };
    // A single level is both lowest and highest, and the lowest mark wins. With three levels, 0
    // and 2 are marked and 1 is not.
    for (const Case& c : {Case{0, 1, " [最低]"}, Case{0, 3, " [最低]"}, Case{2, 3, " [最高]"}, Case{1, 3, ""}}) {
        EXPECT_EQ(KeshDebugger::QualityMark(c.level, c.count), c.mark) << c.level << "/" << c.count;
    }
    KeshDebugger* d = Make();
    d->Press("FPS:0");
    // A press takes effect at once, so the buttons of this tab can be used without a frame in
    // between.
    d->Press("质量");
    // Starting from the middle leaves room both ways: up gives 2, then two steps down give 0.
    QualitySettings::SetQualityLevel(1);
    d->Press("提升一级图形质量");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    d->Press("降低一级图形质量");
    d->Press("降低一级图形质量");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_NE(d->TabLines()[1].find(" [最低]"), std::string::npos);
    // The quality level is global, so it is not left at the lowest value for later tests.
    QualitySettings::SetQualityLevel(2);
}

TEST_F(KeshDebuggerTest, TheLogOpensInsideTheDebuggerAndTheDebuggerClosesItsObject) {
    KeshDebugger* d = Make();
    d->Press("FPS:0");
    d->Press("系统环境");
    // Logged before the console is opened, which shows that earlier lines are kept for it.
    Debug::Log("a line for the console");
    EXPECT_TRUE(d->Press("打开Log"));
    Step();
    EXPECT_EQ(d->_debugType, DebugType::Console);
    auto* console = d->transform()->Find("DebuggerCanvas/Window/Console");
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->gameObject()->activeInHierarchy());
    EXPECT_NE(console->GetComponent<Text>()->GetText().find("a line for the console"), std::string::npos);
    d->Press("关闭Log");
    Step();
    // Closing the log only deactivates the console object, so the pointer fetched above is still
    // valid.
    EXPECT_FALSE(console->gameObject()->activeInHierarchy());
    d->Press("关闭Debugger");
    EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(KeshDebuggerTest, TheConsoleViewShowsTheNewestLinesOnly) {
    GameObject* go = GameObject::Create("Log", nullptr, true);
    go->AddComponent<Text>();
    auto* view = go->AddComponent<LogConsoleView>();
    // With room for two lines, "one" drops out once "three" arrives.
    view->maxLines = 2;
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    view->Refresh();
    // Warnings and errors carry a letter in front, while plain log lines appear unmarked.
    EXPECT_EQ(go->GetComponent<Text>()->GetText(), "[W] two\n[E] three");
    view->Console()->SetShown(LogType::Error, false);
    Debug::Log("four");
    view->Refresh();
    // Hidden types are left out before the newest lines are picked. From one, two and four the
    // last two remain; picking first would have left just "four".
    EXPECT_EQ(go->GetComponent<Text>()->GetText(), "[W] two\nfour");
}

}  // namespace
}  // namespace kesh
