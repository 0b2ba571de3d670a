/*
 * Checks the calls that open windows and pop-ups for a room, run after a game start. Window
 * openers turn a target into a screen point and hand a key, an id, that point and sometimes a flag
 * to a window that GUIControl stacks; ArgsWindow sits in those windows' JSON to show what arrived.
 * Room pop-ups go through LevelPopups instead, which prefers a registered handler and otherwise
 * keeps one copy of a template for the run. The fixture writes the window and mini-game files
 * before StartGame and clears the registered pop-ups after it.
 */
#include "engine/core/EngineAccess.h"
#include "game/screens/VellicorKeshManager.h"

#include <any>

#include "engine/input/Input.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/GUIControl.h"
#include "game/screens/LevelPopups.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {

// A window that keeps the arguments of its last opening.
class ArgsWindow : public KeshWindow {
    KESH_OBJECT(ArgsWindow, KeshWindow)
public:
    void OnShowIng(const ScreenArgs& args) override {
        shown = args;
        ++openings;
    }
    ScreenArgs shown;
    int openings = 0;
};

namespace {

class VellicorKeshManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        for (const char* name : {"Diary", "Survey", "PopupProp", "MiniGame"})
            WriteContent(std::string("Resources/Windows/") + name + ".json",
                         std::string(R"({"root": {"name": ")") + name +
                             R"(", "active": false, "rectTransform": {}, "components": [{"type": "test.ArgsWindow"}]}})");
        WriteContent("Resources/Config/minigame.csv", "id,prefab,note,statusArr\nA_B_C,1,,\nA_B_D,1,,\n");
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        // The rooms' own pop-ups are bound at a run's start when their library is linked; these
        // cases are about the openers and the template copies, so start with none bound.
        LevelPopups::Run().registered.clear();
    }
    void TearDown() override {
        // The screen size is global state that a case may change; the values restored here were
        // read when the fixture object was built, before the test body ran.
        EngineAccess::SetSize<Screen>(screenW, screenH);
        ProgressionTest::TearDown();
    }
    static ArgsWindow* Window(ScreenName name) { return dynamic_cast<ArgsWindow*>(GUIControl::GetWindow(name)); }
    // The argument list as text: "key|id|x,y|flag".
    static std::string Text(const ScreenArgs& args) {
        // The pointer form of any_cast gives null on a mismatch, so the types are tried in turn,
        // and the match is exact: a const char* would print as a question mark. Points are cut to
        // whole numbers, so 960.5 prints as 960.
        std::string out;
        for (const std::any& a : args) {
            if (!out.empty()) out += "|";
            if (auto* s = std::any_cast<std::string>(&a))
                out += *s;
            else if (auto* p = std::any_cast<Vector2>(&a))
                out += std::to_string(int(p->x)) + "," + std::to_string(int(p->y));
            else if (auto* b = std::any_cast<bool>(&a))
                out += *b ? "true" : "false";
            else
                out += "?";
        }
        return out;
    }
    int screenW = Screen::width(), screenH = Screen::height();
};

TEST_F(VellicorKeshManagerTest, ANullTargetIsTheScreenCentreInWholePixels) {
    struct Case {
        int width, height;
        float x, y;
    };
    // Halves are cut, not rounded: 1921 gives 960.5 and so 960, 1081 gives 540, and a 3 by 1
    // screen gives 1 and 0.
    for (const Case& c : {Case{1920, 1080, 960, 540}, Case{1921, 1081, 960, 540}, Case{3, 1, 1, 0}}) {
        EngineAccess::SetSize<Screen>(c.width, c.height);
        Vector3 centre = VellicorKeshManager::ExchangeScreenPos(nullptr, false);
        EXPECT_EQ(centre.x, c.x) << c.width;
        EXPECT_EQ(centre.y, c.y) << c.height;
        EXPECT_EQ(centre.z, 0);
    }
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetPosition({300, 200, 7});
    Vector3 ui = VellicorKeshManager::ExchangeScreenPos(button->transform(), true);
    EXPECT_EQ(ui.x, 300);
    EXPECT_EQ(ui.y, 200);
    EXPECT_EQ(ui.z, 0);
}

TEST_F(VellicorKeshManagerTest, EachOpenerHandsItsWindowTheOrderedArgumentsAndStacksIt) {
    VellicorKeshManager::ShowDiaryWindow("1908B", nullptr, false);
    VellicorKeshManager::ShowSurvery("well", nullptr, false, true);
    VellicorKeshManager::ShowMiniGameWindow("A_B_C", nullptr, false, false);
    VellicorKeshManager::ShowPropItemWindow("key", nullptr, false);
    ASSERT_NE(Window(ScreenName::Diary), nullptr) << log.Joined();
    // 960,540 is the centre used for a null target. Of these four windows, only the survey and the
    // mini-game carry a flag as fourth argument.
    EXPECT_EQ(Text(Window(ScreenName::Diary)->shown), "Diary|1908B|960,540");
    EXPECT_EQ(Text(Window(ScreenName::Survey)->shown), "Survey|well|960,540|true");
    EXPECT_EQ(Text(Window(ScreenName::MiniGame)->shown), "MiniGame|A_B_C|960,540|false");
    EXPECT_EQ(Text(Window(ScreenName::PopupProp)->shown), "PopupProp|key|960,540");
    // Stacked in opening order, the newest on top.
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<std::string>{"Diary", "Survey", "MiniGame", "PopupProp"}));
    // The open window keeps its first arguments.
    VellicorKeshManager::ShowMiniGameWindow("A_B_D", nullptr, false, true);
    // A_B_D has a row in the config, so the refusal comes from the window already being open and
    // not from a bad id.
    EXPECT_EQ(Window(ScreenName::MiniGame)->openings, 1);
    EXPECT_EQ(Text(Window(ScreenName::MiniGame)->shown), "MiniGame|A_B_C|960,540|false");
}

TEST_F(VellicorKeshManagerTest, ABadMiniGameIdOpensNothing) {
    struct Case {
        const char* id;
        const char* why;
    };
    // Both ids fail before anything visible happens: the first at the split into parts, the second
    // at the lookup.
    const Case cases[] = {{"A_B", "fewer than three parts"}, {"A_B_X", "no row in Config/minigame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        VellicorKeshManager::ShowMiniGameWindow(c.id, nullptr, false, true);
        Step();
        EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::MiniGame));
        EXPECT_EQ(log.Count(LogType::Error, std::string("MiniGame: cannot open '") + c.id + "': " + c.why), 1);
        DarkModal* dark = Root()->GetDarkModal();
        EXPECT_TRUE(!dark || !dark->gameObject()->activeInHierarchy()) << "the overlay stays clear";
        // The status key joins MiniGameWindow and the id, as in MiniGameWindowA_B; 0 shows that
        // the refused opening left no mark there.
        EXPECT_EQ(MiniGameStatusSaveManager::Instance().GetStatus(std::string("MiniGameWindow") + c.id), 0);
    }
}

TEST_F(VellicorKeshManagerTest, PropWindowsQueueTheirPropsInCallOrderOnce) {
    // The second key is dropped, as it is already waiting: three calls leave two props, taken out
    // first in, first out. The window opens once because it is still open for the later calls.
    for (const char* prop : {"key", "rope", "key"}) VellicorKeshManager::ShowPropItemWindow(prop, nullptr, false);
    auto& queue = PropToGetSaveManager::Instance();
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.DeQueue(), "key");
    EXPECT_EQ(queue.DeQueue(), "rope");
    EXPECT_EQ(Window(ScreenName::PopupProp)->openings, 1);
}

TEST_F(VellicorKeshManagerTest, TheGameStartBindsTheOpenersForTheRoom) {
    ASSERT_NE(WorldServices::Windows(), nullptr);
    // Goes through the interface bound at the game start rather than the static class, so a
    // missing binding would show here.
    WorldServices::Windows()->ShowMiniGameWindow("A_B_C", nullptr, false, true);
    ASSERT_NE(Window(ScreenName::MiniGame), nullptr);
    EXPECT_EQ(Text(Window(ScreenName::MiniGame)->shown), "MiniGame|A_B_C|960,540|true");
}

// A room's pop-up nobody registered is its template under the UI layer, moved to the target's
// screen point on each show and kept for the run.
TEST_F(VellicorKeshManagerTest, Diary1908BOpensItsTemplateAtTheTargetPoint) {
    WriteContent("Resources/UI/Diary1908BPop.json", R"({"root": {"name": "Diary1908BPop", "active": false, "rectTransform": {}}})");
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({300, 200, 4});
    VellicorKeshManager::ShowDiary1908B(lamp->transform());
    GameObject* pop = LevelPopups::Shown(LevelPopups::Diary1908BPop);
    ASSERT_NE(pop, nullptr) << log.Joined();
    EXPECT_TRUE(pop->activeInHierarchy());
    EXPECT_EQ(pop->transform()->position(), (Vector3{300, 200, 0}));
    EXPECT_EQ(pop->transform()->parent(), Root()->uiParent.get());

    lamp->transform()->SetPosition({500, 100, 0});
    VellicorKeshManager::ShowDiary1908B(lamp->transform());
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Diary1908BPop), pop) << "one copy per run";
    EXPECT_EQ(pop->transform()->position(), (Vector3{500, 100, 0}));

    // A copy destroyed by someone else is made again on the next show.
    DestroyImmediate(pop);
    // Shown reports null for a destroyed copy rather than a stale pointer, and the next show
    // builds a new one at the lamp's current point.
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Diary1908BPop), nullptr);
    VellicorKeshManager::ShowDiary1908B(lamp->transform());
    ASSERT_NE(LevelPopups::Shown(LevelPopups::Diary1908BPop), nullptr);
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Diary1908BPop)->transform()->position(), (Vector3{500, 100, 0}));
}

TEST_F(VellicorKeshManagerTest, AMissingPopUpTemplateLogs) {
    VellicorKeshManager::ShowRadio1929G(nullptr, "news");
    EXPECT_EQ(log.Count(LogType::Warning, "level pop-up Radio1929GPop: no template UI/Radio1929GPop"), 1);
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Radio1929GPop), nullptr);
}

TEST_F(VellicorKeshManagerTest, ARegisteredPopUpIsShownInsteadOfTheTemplate) {
    // The template exists as well, so the handler is shown to win over it and not merely to fill a
    // gap.
    WriteContent("Resources/UI/Radio1929GPop.json", R"({"root": {"name": "Radio1929GPop", "rectTransform": {}}})");
    std::vector<std::string> calls;
    LevelPopups::Register(
        LevelPopups::Radio1929GPop,
        [&calls](float x, float y, const std::string& id) { calls.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + " " + id); },
        [&calls] { calls.push_back("destroy"); });
    VellicorKeshManager::ShowRadio1929G(nullptr, "news");
    EXPECT_EQ(LevelPopups::Shown(LevelPopups::Radio1929GPop), nullptr) << "the template is not used";
    // Both handlers write to the local calls list, so DestroyAll runs while that list is still
    // alive. It reaches the second handler, and the record reads centre point, id, then destroy.
    LevelPopups::DestroyAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"960,540 news", "destroy"}));
}

}  // namespace
}  // namespace kesh::test

// Makes the type known to the engine for the JSON windows that name test.ArgsWindow; without it
// they would have no such component to create.
KESH_TYPE(kesh::test::ArgsWindow) {}
