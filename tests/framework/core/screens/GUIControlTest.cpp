/*
 * Drives GUIControl through its static calls and checks what windows and views do in response.
 * Screens are built from templates on request and cached; opening and closing windows maintains an
 * ordered list whose last entry is the current window, while one view at a time is current. Hooks
 * of the screens and events of GUIControl write to a shared journal, and reading it empties it, so
 * tests drain it before the action they measure. Motions finished by hand hold a window halfway
 * through a show or close, which is where many of the rules lie.
 */
#include "engine/core/EngineAccess.h"
#include "framework/core/screens/GUIControl.h"

#include <functional>
#include <map>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/input/GameInputGate.h"
#include "tests/framework/core/screens/ScreenFixture.h"

namespace fixture {

// Has no behaviour of its own; the singleton test needs a component type that a template can name.
class PooledLabel : public kesh::KeshComponent {
    KESH_OBJECT(PooledLabel, kesh::KeshComponent)
};

}  // namespace fixture

namespace {

using namespace kesh;
using fixture::ManualMotion;
using fixture::PooledLabel;
using fixture::RecordingWindow;

class GUIControlTest : public fixture::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The templates have to exist before the screens are set up and asked for.
        for (const char* name : {"A", "B", "C"}) WriteWindow(name);
        WriteView("Hall");
        WriteView("Menu");
        WriteView("Game");
        InitScreens();
    }

    // One step of a window script: "open A", "swap A" (open, closing the current window first),
    // "close A", "showed A" and "closed A" (the motion of that show or close finishes), "clean"
    // (the window cache).
    void Run(const std::string& step) {
        // For "clean" there is no second word, so name stays empty and is not used.
        std::istringstream in(step);
        std::string verb, name;
        in >> verb >> name;
        if (verb == "open" || verb == "swap") {
            auto motion = std::make_shared<ManualMotion>();
            // Replaces the motion of an earlier open of this window, so a later "showed" finishes
            // the latest one.
            showMotions[name] = motion;
            GUIControl::OpenWindow(name, verb == "swap", MotionRef(motion));
        } else if (verb == "close") {
            auto motion = std::make_shared<ManualMotion>();
            closeMotions[name] = motion;
            GUIControl::CloseWindow(name, MotionRef(motion));
        } else if (verb == "showed") {
            // Needs an earlier "open" or "swap" of the same name: for an unknown name the map
            // would insert a null pointer and the call would go through it. The same holds for
            // "closed" and "close".
            showMotions[name]->Finish();
        } else if (verb == "closed") {
            closeMotions[name]->Finish();
        } else if (verb == "clean") {
            GUIControl::CleanWindowCache();
        } else {
            // Records the failure without stopping the script, so a mistyped step cannot pass
            // unnoticed.
            ADD_FAILURE() << "unknown step " << step;
        }
    }

    // Joins the names with commas, oldest first, as in "A,B"; an empty list gives an empty string.
    static std::string ListText() {
        std::string text;
        for (const auto& n : GUIControl::CurrentWindowList()) text += (text.empty() ? "" : ",") + n;
        return text;
    }

    // Only the screens' own hooks, in order.
    std::vector<std::string> Hooks() {
        // Takes the whole journal, so the event and list lines it leaves out are lost to later
        // reads too.
        std::vector<std::string> hooks;
        for (const auto& line : TakeJournal())
            if (line.rfind("event ", 0) != 0 && line.rfind("windows ", 0) != 0) hooks.push_back(line);
        return hooks;
    }

    // Keeps each motion within reach after the call that started it, so a test decides when it
    // ends.
    std::map<std::string, std::shared_ptr<ManualMotion>> showMotions, closeMotions;
};

TEST_F(GUIControlTest, ShownWindowsFollowTheOrderInWhichTheyBeganToShow) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string list;
        std::string current;
        std::vector<std::string> hooks;
    };
    // In the reopening case A leaves the list when its close begins, B joins, and A is added again
    // at the end, giving "B,A". Finishing the old close motion then adds no "A.closed". In the
    // last case a show motion that ends after the close has begun gives no "A.showed" either.
    const Case cases[] = {
        {"open A, B, A", {"open A", "open B", "open A"}, "A,B", "B", {"A.showing", "B.showing"}},
        {"close the current window",
         {"open A", "open B", "close B", "closed B"},
         "A",
         "A",
         {"A.showing", "B.showing", "B.closing", "B.closed"}},
        {"the list changes when a close begins", {"open A", "open B", "close A"}, "B", "B", {"A.showing", "B.showing", "A.closing"}},
        {"showing completes when the motion ends", {"open A", "showed A"}, "A", "A", {"A.showing", "A.showed"}},
        {"reopening during a close",
         {"open A", "showed A", "close A", "open B", "open A", "closed A"},
         "B,A",
         "A",
         {"A.showing", "A.showed", "A.closing", "B.showing", "A.showing"}},
        {"closing a window that is not open", {"close C"}, "", "", {}},
        {"opening in place of the current window",
         {"open A", "open B", "swap C"},
         "A,C",
         "C",
         {"A.showing", "B.showing", "B.closing", "B.closed", "C.showing"}},
        {"closing during a show", {"open A", "close A", "showed A", "closed A"}, "", "", {"A.showing", "A.closing", "A.closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUIControl::CloseAllWindows();
        // Finishes close motions left over from the previous case, so no window enters the next
        // one half closed.
        for (auto& [name, motion] : closeMotions) motion->Finish();
        TakeJournal();
        for (const std::string& step : c.steps) Run(step);
        EXPECT_EQ(ListText(), c.list);
        EXPECT_EQ(GUIControl::CurrentWindowName(), c.current);
        EXPECT_EQ(Hooks(), c.hooks);
    }
    // "open A, B, A" moved A's node on top although B stays current.
    GUIControl::CloseAllWindows();
    Run("open A");
    Run("open B");
    Run("open A");
    // Opening a shown window again raises its node to the top but leaves its place in the list, so
    // the top node and the current window can differ.
    EXPECT_EQ(GUIControl::GetWindow("A")->transform()->GetSiblingIndex(), windowLayer->childCount() - 1);
    EXPECT_EQ(GUIControl::CurrentWindowName(), "B");
}

TEST_F(GUIControlTest, ReopenedWindowStopsItsCloseMotionAndThatCloseNeverCompletes) {
    Run("open A");
    Run("showed A");
    Run("close A");
    RecordingWindow* a = Window("A");
    // A window whose close motion still plays is neither opened nor closed; code that tests one
    // state cannot assume the other.
    EXPECT_FALSE(a->IsOpened());
    EXPECT_FALSE(a->IsClosed());
    Run("open A");
    // The motion is stopped and also loses its listeners. Were they kept, a late finish would
    // complete the old close and hide a window that is open again.
    EXPECT_EQ(closeMotions["A"]->stops, 1);
    EXPECT_TRUE(closeMotions["A"]->listeners.IsEmpty());
    EXPECT_TRUE(a->IsOpened());
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(GUIControlTest, CleaningTheWindowCacheKeepsAWindowStillClosing) {
    Run("open A");
    Run("open B");
    Run("close A");
    // Compares instance ids because Window builds a missing window again: a non-null result alone
    // would not show that the old one survived.
    int closingId = Window("A")->GetInstanceID();
    int shownId = Window("B")->GetInstanceID();
    Run("clean");
    Step();
    ASSERT_NE(Window("A"), nullptr);
    // The cache was cleaned while A's close motion was pending, and A is still the same instance.
    EXPECT_EQ(Window("A")->GetInstanceID(), closingId);

    Run("closed A");
    Run("clean");
    Step();
    // A was cleaned and is built again; B, still shown, was kept.
    EXPECT_NE(Window("A")->GetInstanceID(), closingId);
    EXPECT_EQ(Window("B")->GetInstanceID(), shownId);
    EXPECT_EQ(ListText(), "B");
}

TEST_F(GUIControlTest, DonotCacheWindowIsDestroyedOnceItsCloseHasFinished) {
    WriteWindow("Once", R"({"donotCache": true})");
    Run("open Once");
    Run("close Once");
    // Tells whether the first instance is alive without asking GUIControl, which would build a new
    // one.
    Ptr<RecordingWindow> first(Window("Once"));
    Step();
    EXPECT_TRUE(first) << "still closing";
    Run("closed Once");
    Step();
    EXPECT_FALSE(first);
    // Asking for the window builds it anew but does not open it.
    RecordingWindow* again = Window("Once");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsClosed());
}

TEST_F(GUIControlTest, HookRunsBeforeItsStaticEventAndTheListChangesBeforeTheWindowChange) {
    JournalEvents();
    GUIControl::OpenWindow("A");
    GUIControl::CloseWindow("A");
    // Without a motion, a show or close completes within the call, so both halves appear in a row.
    // In "windows  current " the list and the current name are empty, which leaves two spaces in
    // the middle.
    const std::vector<std::string> expected = {
        "A.showing", "windows A current A", "event showing A", "A.showed", "event showed A",
        "A.closing", "windows  current ",   "event closing A", "A.closed", "event closed A",
    };
    EXPECT_EQ(TakeJournal(), expected);
}

TEST_F(GUIControlTest, DestroyingAShownWindowClosesItForTheListTheCurrentWindowAndTheEvents) {
    JournalEvents();
    // These handlers listen on windowEvent, beside the static events journaled above, so the
    // journal shows which of the two is told first.
    GUIControl::windowEvent().OnClosingEvent.Add(Delegate<void(std::string)>(this, "closing", [](std::string n) {
        fixture::Journal().push_back("dispatch closing " + n);
    }));
    GUIControl::windowEvent().OnClosedEvent.Add(Delegate<void(std::string)>(this, "closed", [](std::string n) {
        fixture::Journal().push_back("dispatch closed " + n);
    }));
    struct Case {
        const char* name;
        std::function<void()> destroy;
        std::vector<std::string> journal;
    };
    // The closing and closed hooks of B are absent: when its object is destroyed directly, the
    // list and the events are updated but the window's own hooks do not run.
    const std::vector<std::string> asClosed = {"windows A current A", "dispatch closing B", "event closing B", "dispatch closed B",
                                               "event closed B"};
    // Cleaning differs from destroying in that B's hooks do run. In the last case the list change
    // and the closing event came when the close began and were drained from the journal, so only
    // the closed events are left.
    const Case cases[] = {
        {"destroyed from outside", [&] { Destroy(Window("B")->gameObject()); }, asClosed},
        {"destroyed at once", [&] { DestroyImmediate(Window("B")->gameObject()); }, asClosed},
        {"cleaned while shown",
         [&] { GUIControl::CleanWindow("B"); },
         {"B.closing", "windows A current A", "dispatch closing B", "event closing B", "B.closed", "dispatch closed B",
          "event closed B"}},
        {"destroyed while its close plays",
         [&] {
             Run("close B");
             TakeJournal();
             Destroy(Window("B")->gameObject());
         },
         {"dispatch closed B", "event closed B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the windows and lets pending destruction finish, so each case starts with A and B
        // freshly opened.
        GUIControl::CloseAllWindows();
        Step();
        GUIControl::OpenWindow("A");
        GUIControl::OpenWindow("B");
        Ptr<KeshWindow> b(GUIControl::GetWindow("B"));
        TakeJournal();
        c.destroy();
        Step();
        EXPECT_FALSE(b);
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_EQ(ListText(), "A");
        EXPECT_EQ(GUIControl::CurrentWindowName(), "A");
    }
}

TEST_F(GUIControlTest, OpenArgumentsReachTheHookAsAListAlsoWhenNoneWereGiven) {
    GUIControl::OpenWindow("A");
    EXPECT_EQ(Window("A")->lastArgCount, 0u);
    // The window has to close first, because opening a window that is already shown does not run
    // its showing hook again.
    GUIControl::CloseWindow("A");
    GUIControl::OpenWindow("A", false, ScreenArgs{std::string("page"), 3});
    EXPECT_EQ(Window("A")->lastArgCount, 2u);
}

TEST_F(GUIControlTest, ChangeViewClosesTheOldViewShowsTheNewAndReportsTheChange) {
    std::vector<std::string> events;
    GUIControl::On_ViewChangeHandle().Add(Delegate<void(std::string, std::string)>(
        this, "view", [&](std::string from, std::string to) { events.push_back("view " + from + ">" + to); }));
    GUIControl::On_SceneChangeHandle().Add(Delegate<void(ScreenName, ScreenName)>(this, "scene", [&](ScreenName from, ScreenName to) {
        events.push_back("scene " + GUIControlQuickCode::ToStringName(from) + ">" + GUIControlQuickCode::ToStringName(to));
    }));
    int levelViewChanges = 0;
    // Adds a second handler with the same owner and event but another key; both must be called,
    // neither replacing the other.
    GUIControl::On_ViewChangeHandle().Add(
        Delegate<void(std::string, std::string)>(this, "level", [&](std::string, std::string) { ++levelViewChanges; }));
    struct Case {
        const char* to;
        std::vector<std::string> hooks;
        std::vector<std::string> events;
        std::string last;
    };
    // The cases run in sequence, each starting from the view the last one left. The text after "@"
    // is already the new name while the old view closes, so the name changes first. Going to Hall
    // twice does nothing the second time. Nowhere has no template, yet it becomes the current name
    // and the change is reported.
    const Case cases[] = {
        {"Hall", {"Hall.showing @Hall", "Hall.showed @Hall"}, {"view >Hall"}, ""},
        {"Hall", {}, {}, ""},
        {"Menu", {"Hall.closing @Menu", "Hall.closed @Menu", "Menu.showing @Menu", "Menu.showed @Menu"}, {"view Hall>Menu"}, "Hall"},
        {"Game",
         {"Menu.closing @Game", "Menu.closed @Game", "Game.showing @Game", "Game.showed @Game"},
         {"scene Menu>Game", "view Menu>Game"},
         "Menu"},
        {"", {"Game.closing @", "Game.closed @"}, {"view Game>"}, "Game"},
        {"Nowhere", {}, {"view >Nowhere"}, ""},
    };
    int effective = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("to ") + c.to);
        events.clear();
        TakeJournal();
        // Must be read before the call, which changes the current name. Five of the six cases
        // count; the repeated Hall does not.
        if (c.to != GUIControl::CurrentViewName()) ++effective;
        GUIControl::ChangeView(c.to);
        EXPECT_EQ(Hooks(), c.hooks);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(GUIControl::CurrentViewName(), c.to);
        EXPECT_EQ(GUIControl::LastViewName(), c.last);
    }
    EXPECT_EQ(levelViewChanges, effective);
    EXPECT_EQ(log.Count(LogType::Error, "未找到预制:Views/Nowhere"), 1);
    // The current name is "Nowhere" at this point, so a name does not guarantee a view, and
    // callers have to check for null.
    EXPECT_EQ(GUIControl::CurrentView(), nullptr);
}

TEST_F(GUIControlTest, MissingOrScriptlessTemplatesYieldNoScreenAndChangeNothing) {
    // A template that loads but has no window component, so it fails later than the missing one.
    WriteContent("Resources/Windows/Plain.json", R"({"root": {"name": "Plain", "rectTransform": {}}})");
    GUIControl::OpenWindow("A");
    int changes = 0;
    GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(this, "count", [&] { ++changes; }));
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {{"Nope", "未找到预制:Windows/Nope"}, {"Plain", "Plain预制未添加KeshWindow脚本!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GUIControl::OpenWindow(c.name);
        GUIControl::CloseWindow(c.name);
        EXPECT_EQ(GUIControl::GetWindow(c.name), nullptr);
        Step();
        // Opening, closing and getting each look for the template once, which makes three
        // messages.
        EXPECT_EQ(log.Count(LogType::Error, c.message), 3) << "not cached: every request looks again";
        EXPECT_EQ(ListText(), "A");
        EXPECT_EQ(GUIControl::CurrentWindowName(), "A");
        EXPECT_EQ(changes, 0);
        // The one child is A. The object built from Plain before its script was missed must be
        // gone as well.
        EXPECT_EQ(windowLayer->childCount(), 1) << "nothing left behind under the window layer";
    }
}

TEST_F(GUIControlTest, DestroyedScreensAreDroppedAndBuiltAgain) {
    GUIControl::ChangeView("Hall");
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("B");
    // Holds the screens through Ptr, so their destruction can be checked without touching freed
    // objects.
    Ptr<KeshView> hall(GUIControl::GetView("Hall"));
    Ptr<KeshWindow> b(GUIControl::GetWindow("B"));
    // What a scene change does to screens that lived in it.
    Destroy(hall->gameObject());
    Destroy(b->gameObject());
    Step();
    ASSERT_FALSE(hall);
    ASSERT_FALSE(b);
    EXPECT_EQ(ListText(), "A");
    EXPECT_EQ(GUIControl::CurrentWindowName(), "A");
    // The current name is cleared together with the view. If it stayed "Hall", changing to Hall
    // again would count as no change and show nothing.
    EXPECT_EQ(GUIControl::CurrentViewName(), "");

    KeshWindow* freshB = GUIControl::GetWindow("B");
    ASSERT_NE(freshB, nullptr);
    EXPECT_TRUE(freshB->IsClosed());
    GUIControl::OpenWindow("B");
    // B was also destroyed from second place, and opening the new one puts it at the end like any
    // window that begins to show.
    EXPECT_EQ(ListText(), "A,B");
    GUIControl::ChangeView("Hall");
    ASSERT_NE(GUIControl::CurrentView(), nullptr);
    EXPECT_TRUE(GUIControl::CurrentView()->IsShowed());

    // A window destroyed before it ever woke sends no notice: the lookup drops it.
    Ptr<KeshWindow> c(GUIControl::GetWindow("C"));
    DestroyImmediate(c->gameObject());
    KeshWindow* freshC = GUIControl::GetWindow("C");
    ASSERT_NE(freshC, nullptr);
    EXPECT_TRUE(freshC->IsAlive());
}

TEST_F(GUIControlTest, BackKeyClosesTheCurrentWindowElseBacksOutOfTheView) {
    GameObject::Create("Logic")->AddComponent<LogicModule>();
    GUIControl::ChangeView("Hall");
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("B");
    auto pressBack = [&] {
        // One press is down, a Step, up and another Step. The release lets the next call count as
        // a new press.
        Input::InjectKey(KeyCode::Escape, true);
        Step();
        Input::InjectKey(KeyCode::Escape, false);
        Step();
    };
    struct Case {
        const char* name;
        bool controllable;
        std::string list;
        std::vector<std::string> hooks;
    };
    // The cases build on one another, so their order matters: the refused press leaves both
    // windows, the next two close B and then A, and the last reaches the view.
    const Case cases[] = {
        {"not controllable", false, "A,B", {}},
        {"the current window", true, "A", {"B.closing", "B.closed"}},
        {"the next window", true, "", {"A.closing", "A.closed"}},
        {"the view", true, "", {"Hall.back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeJournal();
        GameInputGate::SetControllable([&] { return c.controllable; });
        pressBack();
        EXPECT_EQ(ListText(), c.list);
        EXPECT_EQ(Hooks(), c.hooks);
    }
}

TEST_F(GUIControlTest, RegistrationLogsNoneAndDuplicatesAndResolvesResourceNames) {
    GUIControl::RegisterView(ScreenCacheCfg{"Hall", "HallArt"});
    GUIControl::RegisterWindow(ScreenCacheCfg{"Shared", "SharedArt"});
    // The second registration is logged as a duplicate but still replaces the first: SharedArt2 is
    // stored and SharedArt no longer resolves to a screen.
    GUIControl::RegisterWindow(ScreenCacheCfg{"Shared", "SharedArt2"});
    GUIControl::RegisterWindow(ScreenCacheCfg{"None", "Nothing"});
    EXPECT_EQ(log.Count(LogType::Error, "重复注册ScreenName：Shared"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "不能设置ScreenName为None!"), 1);
    EXPECT_EQ(GUIControl::GetWindowCfg("Shared")->resourceName, "SharedArt2");
    // The name None is logged as an error, yet its entry is stored all the same.
    EXPECT_NE(GUIControl::GetWindowCfg("None"), nullptr);
    struct Case {
        const char* resource;
        const char* screen;
    };
    for (Case c : {Case{"HallArt", "Hall"}, Case{"SharedArt2", "Shared"}, Case{"SharedArt", ""}, Case{"", ""}})
        EXPECT_EQ(GUIControl::GetScreenNameByResourceName(c.resource), c.screen) << c.resource;

    // A window registered under another template name is built from that template.
    WriteWindow("ArtOfA");
    GUIControl::RegisterWindow(ScreenCacheCfg{"Alias", "ArtOfA"});
    ASSERT_NE(GUIControl::GetWindow("Alias"), nullptr);
    // The screen goes by its registered name while its object keeps the name from the template, so
    // the two must not be used for each other.
    EXPECT_EQ(GUIControl::GetWindow("Alias")->screenName, "Alias");
    EXPECT_EQ(GUIControl::GetWindow("Alias")->gameObject()->name, "ArtOfA");
}

TEST_F(GUIControlTest, ResourceNamesResolveViewsBeforeWindowsAndTheFirstOfAMap) {
    GUIControl::RegisterView(ScreenCacheCfg{"ViewOnly", "ArtV"});
    GUIControl::RegisterWindow(ScreenCacheCfg{"WindowOnly", "ArtW"});
    // The window takes "ArtBoth" before the view does, yet the view is the one found: views are
    // searched first, whatever the order of registration.
    GUIControl::RegisterWindow(ScreenCacheCfg{"BothWindow", "ArtBoth"});
    GUIControl::RegisterView(ScreenCacheCfg{"BothView", "ArtBoth"});
    GUIControl::RegisterView(ScreenCacheCfg{"FirstView", "ArtTwice"});
    GUIControl::RegisterView(ScreenCacheCfg{"SecondView", "ArtTwice"});
    GUIControl::RegisterWindow(ScreenCacheCfg{"FirstWindow", "ArtTwiceW"});
    GUIControl::RegisterWindow(ScreenCacheCfg{"SecondWindow", "ArtTwiceW"});
    struct Case {
        const char* resource;
        const char* screen;
    };
    // An empty resource name and an unknown one both give an empty screen name.
    const Case cases[] = {{"ArtV", "ViewOnly"},        {"ArtW", "WindowOnly"},          {"ArtBoth", "BothView"},
                          {"ArtTwice", "FirstView"},   {"ArtTwiceW", "FirstWindow"},    {"", ""},
                          {"Unknown", ""}};
    for (const Case& c : cases) EXPECT_EQ(GUIControl::GetScreenNameByResourceName(c.resource), c.screen) << c.resource;
}

TEST_F(GUIControlTest, AWindowShownUnderANameAlreadyListedStaysOnceAndStillReportsTheChange) {
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("B");
    int changes = 0;
    GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(this, "count", [&] { ++changes; }));
    // Made directly under the layer and not through GUIControl, so two live windows carry the name
    // "A".
    auto* twin = GameObject::Create("Twin", windowLayer, true)->AddComponent<RecordingWindow>();
    twin->screenName = "A";
    twin->ShowScreen();
    EXPECT_EQ(ListText(), "A,B");
    EXPECT_EQ(GUIControl::CurrentWindowName(), "B");
    // The list did not change, but the change event is raised once all the same; listeners cannot
    // take it as proof of a new list.
    EXPECT_EQ(changes, 1);
    GUIControl::OpenWindow("C");
    EXPECT_EQ(ListText(), "A,B,C");
    EXPECT_EQ(changes, 2);
}

TEST_F(GUIControlTest, PlacedScreensAreDeactivatedAndUsedBeforeTemplates) {
    GameObject* placed = GameObject::Create("PlacedA", windowLayer, true);
    auto* window = placed->AddComponent<RecordingWindow>();
    ScreenReferenceProperty reference;
    reference.windowCfgs.resize(1);
    // Ties the placed object to the name "A", for which a template exists as well, so the test
    // shows which of them wins.
    reference.windowCfgs[0].screenName = "A";
    reference.windowCfgs[0].referenceItem = Ptr<KeshScreen>(window);
    InitScreens(reference);
    EXPECT_FALSE(placed->activeSelf());
    // The second argument selects the kind of screen: the window is found with false, and with
    // true there is nothing, as no view was placed.
    EXPECT_EQ(GUIControl::GetReferenceItem("A", false), window);
    EXPECT_EQ(GUIControl::GetReferenceItem("A", true), nullptr);
    EXPECT_EQ(GUIControl::GetWindow("A"), window);
    // Zero loads show that the template was never touched, not merely that its result was dropped.
    EXPECT_EQ(Resources::LoadCount("Windows/A"), 0);
}

TEST_F(GUIControlTest, ScreenNamesConvertOnlyExactNamesAndValues) {
    struct Case {
        const char* text;
        ScreenName value;
    };
    // A number in text form converts only if a screen has that value: "38" gives CurtainCall,
    // while "36" belongs to none. Names must match exactly, so lower case or a trailing space
    // gives None.
    const Case cases[] = {{"Butterflys", ScreenName::Butterflys},
                          {"CurtainCall", ScreenName::CurtainCall},
                          {"38", ScreenName::CurtainCall},
                          {"13", ScreenName::Score},
                          {"36", ScreenName::None},
                          {"menu", ScreenName::None},
                          {"", ScreenName::None},
                          {"Menu ", ScreenName::None}};
    for (const Case& c : cases) EXPECT_EQ(GUIControlQuickCode::ToScreenName(c.text), c.value) << c.text;
    EXPECT_EQ(GUIControlQuickCode::ToStringName(ScreenName::DemoEning), "DemoEning");
    EXPECT_TRUE(GUIControl::IsMatchScreen("MiGameView", ScreenName::MiGameView));
    // None is never a screen.
    GUIControl::OpenWindow(ScreenName::None);
    EXPECT_EQ(GUIControl::GetView(ScreenName::None), nullptr);
    // None is turned away before any template is looked for, so no message about a missing one is
    // logged.
    EXPECT_EQ(log.Count(LogType::Error, "未找到预制"), 0);
}

TEST_F(GUIControlTest, LowMemoryDropsClosedScreensButKeepsTheCurrentOnes) {
    GUIControl::ChangeView("Hall");
    // Moving on to Menu leaves Hall closed but still cached, which makes it something low memory
    // can drop.
    GUIControl::ChangeView("Menu");
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("B");
    GUIControl::CloseWindow("B");
    Ptr<KeshView> hall(GUIControl::GetView("Hall")), menu(GUIControl::GetView("Menu"));
    Ptr<KeshWindow> a(GUIControl::GetWindow("A")), b(GUIControl::GetWindow("B"));
    // Raises the engine's low memory notice by hand. Hall and B are closed and go on the next
    // Step; Menu and A are showing and stay.
    EngineAccess::RaiseLowMemory<Application>();
    Step();
    EXPECT_FALSE(hall);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(GUIControl::CurrentViewName(), "Menu");
}

TEST_F(GUIControlTest, SingletonComponentIsBuiltAgainOnceDestroyed) {
    // Names the component by its registered type, with a dot in place of the C++ scope marks.
    WriteContent("Resources/UI/Label.json", R"({"root": {"name": "Label", "components": [{"type": "fixture.PooledLabel"}]}})");
    PooledLabel* first = GUIControl::SingletonComponent<PooledLabel>("UI/Label", windowLayer);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), windowLayer);
    // A second call returns the living instance instead of building another.
    EXPECT_EQ(GUIControl::SingletonComponent<PooledLabel>("UI/Label", windowLayer), first);
    Ptr<PooledLabel> alive(first);
    Destroy(first->gameObject());
    Step();
    ASSERT_FALSE(alive);
    // The destroyed instance is not returned again; a new one is built under the parent given in
    // this call.
    PooledLabel* second = GUIControl::SingletonComponent<PooledLabel>("UI/Label", viewLayer);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->transform()->parent(), viewLayer);
    EXPECT_EQ(GUIControl::SingletonComponent<PooledLabel>("UI/Missing", viewLayer), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "未找到预制:UI/Missing"), 1);
}

}  // namespace

KESH_TYPE(fixture::PooledLabel) {}
