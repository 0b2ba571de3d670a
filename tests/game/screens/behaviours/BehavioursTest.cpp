/*
 * Tests small UI behaviours one at a time under a canvas made anew for each test. The usual path
 * is to build the objects, set the component's fields, activate the object, raise an event or call
 * a method, then step the frame clock and read activeSelf, colour, scale or position. Where a
 * field must be in place before the component is enabled, the object is kept inactive until it is
 * set. Events arrive through the static KeshEventCenter bus or the static KeshScreen events, so no
 * real window flow is needed.
 */
#include "game/screens/behaviours/AutoHideByTime.h"
#include "game/screens/behaviours/CaptionScroll.h"
#include "game/screens/behaviours/CloseWindowButton.h"
#include "game/screens/behaviours/CursorMgr.h"
#include "game/screens/behaviours/DisplayGroup.h"
#include "game/screens/behaviours/DoEventWhenWindowClosing.h"
#include "game/screens/behaviours/LanguageObjectActive.h"
#include "game/screens/behaviours/TouchScaleEffect.h"
#include "game/screens/behaviours/UIAutoShakeOnActive.h"

#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class BehavioursTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The bus is reached through static calls and is not owned by the fixture, so listeners
        // are dropped here before the engine goes down and cannot be called during the next test.
        KeshEventCenter::RemoveAllEvent();
        EngineTest::TearDown();
    }
    // Parents to the canvas unless told otherwise. The caption test casts transforms of these
    // objects to RectTransform, so objects made here must carry one.
    GameObject* Ui(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent ? parent : canvas->transform(), true);
    }
    GameObject* canvas = nullptr;
};

TEST_F(BehavioursTest, DisplayGroupShowsTheFirstElementsAndFadesOutDropped) {
    GameObject* group = Ui("Group");
    // The group stays inactive until its children exist, because the display has its elements
    // ready as soon as it is activated.
    group->SetActive(false);
    std::vector<Image*> images;
    for (int i = 0; i < 4; ++i) images.push_back(Ui("E" + std::to_string(i), group->transform())->AddComponent<Image>());
    GameObject* hidden = Ui("Hidden", group->transform());
    hidden->SetActive(false);
    hidden->AddComponent<Image>();  // under an inactive child: not an element
    auto* display = group->AddComponent<DisplayGroupGraphic>();
    group->SetActive(true);
    ASSERT_EQ(display->ChildLength(), 4);
    // Activation itself switches the elements off and clears their alpha, so nothing shows until
    // an index is set.
    for (Image* image : images) {
        EXPECT_FALSE(image->gameObject()->activeSelf());
        EXPECT_EQ(image->color.a, 0);
    }
    // The index is a count, not a position: 3 shows E0, E1 and E2 and leaves E3 off.
    display->SetIndex(3);
    StepSeconds(0.5f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(images[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 3) << i;
        EXPECT_FLOAT_EQ(images[static_cast<size_t>(i)]->color.a, i < 3 ? 1.f : 0.f) << i;
    }
    // Going from 3 down to 1 keeps E0 at alpha 1 and fades E1 and E2 to 0. Dropped elements are
    // only made transparent, so activeSelf does not tell whether an element can be seen.
    display->SetIndex(1);
    StepSeconds(0.5f);
    const float alphas[] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(images[static_cast<size_t>(i)]->color.a, alphas[i]) << i;
    EXPECT_TRUE(images[1]->gameObject()->activeSelf());  // faded, still active
    EXPECT_EQ(display->lastIndex, 1);
    // Destroyed elements are passed over.
    DestroyImmediate(images[0]->gameObject());
    // Index 4 now covers a destroyed E0 and must still reach E3. From here images[0] is a dangling
    // pointer, so only a later element is read.
    display->SetIndex(4);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(images[3]->color.a, 1);
}

TEST_F(BehavioursTest, CloseButtonHidesInStoryModeAndStaysLockedAfterAnUnlock) {
    GameObject* go = Ui("Close");
    auto* button = go->AddComponent<CloseWindowButton>();
    Step(1);
    // Hiding takes effect within the post itself, with no frame stepped in between.
    KeshEventCenter::PostEvent("InStoryMode");
    EXPECT_FALSE(go->activeSelf());
    // Showing again is delayed: the button is still hidden 0.2 s after the post and visible by 0.4
    // s, so the delay lies between the two.
    KeshEventCenter::PostEvent("InPlayMode");
    StepSeconds(0.2f);
    EXPECT_FALSE(go->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(go->activeSelf());
    KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string("7"));
    EXPECT_TRUE(button->locked);
    EXPECT_FALSE(go->activeSelf());
    KeshEventCenter::PostEvent("InPlayMode");
    // Half a second is longer than the delay that brought the button back above, so staying hidden
    // proves the lock and not a timer still running.
    StepSeconds(0.5f);
    EXPECT_FALSE(go->activeSelf());
    // Gone: the bus no longer reaches it.
    DestroyImmediate(go);
    KeshEventCenter::PostEvent("InStoryMode");
    KeshEventCenter::PostEvent("InPlayMode");
    // Waits past the show delay too, so a timer left behind by the destroyed button would fire
    // within the test.
    StepSeconds(0.5f);
}

TEST_F(BehavioursTest, CloseButtonUnlocksAtTheNextShowOfItsOwnWindowOnly) {
    struct Case {
        const char* shown;
        bool visible;
    };
    // The button belongs to MiniGame. Showing Diary must leave it locked and hidden, while showing
    // MiniGame unlocks it and brings it back at once.
    const Case cases[] = {{"Diary", false}, {"MiniGame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GameObject* go = Ui("Close");
        auto* button = go->AddComponent<CloseWindowButton>();
        button->screenName = ScreenName::MiniGame;
        Step(1);
        KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string("7"));
        // Both cases must start hidden, or the visible result for MiniGame would prove nothing.
        ASSERT_FALSE(go->activeSelf());
        GameObject* windowObject = GameObject::Create(c.shown);
        auto* window = windowObject->AddComponent<KeshWindow>();
        window->screenName = c.shown;
        // Raises the showing event by hand; the window only supplies its screenName and is never
        // opened.
        KeshScreen::On_ShowingHandle().Invoke(window);
        EXPECT_EQ(button->locked, !c.visible);
        EXPECT_EQ(go->activeSelf(), c.visible);
        KeshEventCenter::PostEvent("InPlayMode");
        StepSeconds(0.5f);
        EXPECT_EQ(go->activeSelf(), c.visible) << "the play switch keeps what the show decided";
        // Destroyed inside the loop so that the first case's button and window are gone before the
        // second case posts the same events.
        DestroyImmediate(go);
        DestroyImmediate(windowObject);
    }
}

TEST_F(BehavioursTest, CloseButtonWithoutStoryHidingListensToNothing) {
    GameObject* go = Ui("Close");
    // The flag is cleared while the object is inactive, so it already holds when the button is
    // first enabled.
    go->SetActive(false);
    go->AddComponent<CloseWindowButton>()->hideInStoryMode = false;
    go->SetActive(true);
    Step(1);
    KeshEventCenter::PostEvent("InStoryMode");
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(BehavioursTest, CaptionScrollsOnlyWhenWiderAndWraps) {
    struct Case {
        const char* text;
        bool scrolls;
    };
    for (Case c : {Case{"short", false}, Case{"a much longer caption", true}}) {
        GameObject* go = Ui("Caption");
        go->SetActive(false);
        GameObject* label = Ui("Label", go->transform());
        auto* text = label->AddComponent<Text>();
        text->fontSize = 40;
        text->SetText(c.text);
        auto* scroll = go->AddComponent<CaptionScroll>();
        scroll->captionRect = static_cast<RectTransform*>(label->transform());
        // A display width of 200 centred on zero puts the edges at -100 and 100, and the caption
        // starts at the left one whether or not it will scroll.
        scroll->displayWidth = 200;
        go->SetActive(true);
        auto* rect = static_cast<RectTransform*>(label->transform());
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -100);
        // The scroll decision is read after 1.1 s, and x is sampled only then, so the next check
        // measures movement from that moment and not from the start.
        StepSeconds(1.1f);
        EXPECT_EQ(scroll->doScroll, c.scrolls) << c.text << " width " << scroll->captionWidth;
        float x = rect->anchoredPosition.x;
        StepSeconds(0.5f);
        if (!c.scrolls) {
            EXPECT_FLOAT_EQ(rect->anchoredPosition.x, x);
            continue;
        }
        // 60 units in 0.5 s is 120 units per second to the left. The tolerance of 2.1 leaves room
        // for about one frame of movement, which is 2 units.
        EXPECT_NEAR(rect->anchoredPosition.x, x - 60, 2.1f);
        // Past the left edge by its width it comes back at the right.
        rect->anchoredPosition = {scroll->xl - scroll->captionWidth - 1, 0};
        // The caption sits one unit beyond its limit, so this single frame both wraps it to the
        // right edge at 100 and moves it 2 units on, giving 98.
        Step(1);
        EXPECT_NEAR(rect->anchoredPosition.x, 100 - 2, 0.1f);
    }
}

TEST_F(BehavioursTest, ContentSetsTheTextGroupIndexAndReadsTheCaptionState) {
    // A button of the content sets the index by name; only the text-mesh texts are elements.
    GameObject* group = Ui("Poem");
    group->SetActive(false);
    std::vector<TextMeshLabelUI*> lines;
    for (int i = 0; i < 3; ++i) lines.push_back(Ui("Line" + std::to_string(i), group->transform())->AddComponent<TextMeshLabelUI>());
    Image* backing = Ui("Backing", group->transform())->AddComponent<Image>();
    auto* display = group->AddComponent<DisplayTextMeshGraphic>();
    group->SetActive(true);
    ASSERT_EQ(display->ChildLength(), 3);
    // The image is not an element, so unlike the lines it is not switched off when the group is
    // activated.
    EXPECT_TRUE(backing->gameObject()->activeSelf());
    // Calls the method by its name, so renaming SetIndex would still compile here but fail at run
    // time.
    ASSERT_TRUE(InvokeMethod(*display, "SetIndex", MethodArg(2)));
    StepSeconds(0.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 2) << i;
    EXPECT_FLOAT_EQ(lines[1]->color.a, 1);
    EXPECT_EQ(display->Index(), 2);
    // The caption's limits and state are fields a run can read.
    for (const char* field : {"displayWidth", "speed", "xl", "xr", "doScroll", "captionRect", "captionWidth"})
        EXPECT_NE(CaptionScroll::StaticType().FindField(field), nullptr) << field;
}

TEST_F(BehavioursTest, CursorStaysInsideTheScreen) {
    GameObject* go = GameObject::Create("Cursor");
    GameObject* drawn = GameObject::Create("Drawn");
    auto* cursor = go->AddComponent<CursorMgr>();
    cursor->cursorT = drawn->transform();
    cursor->sensitivity = 2;
    // The first frame places the cursor at the centre of the screen, which the cases below take as
    // their origin.
    Step(1);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    EXPECT_EQ(cursor->GetPos(), (Vector3{w / 2, h / 2, 0}));
    struct Case {
        float x, y;
        Vector3 expected;
    };
    // The cases run in order, each from where the last one ended. With sensitivity 2 the first
    // adds (20, -10) to the centre, the second is clamped to (w, h), and the third is clamped to 0
    // in x while y drops by 2 to h - 2.
    const Case cases[] = {{10, -5, {w / 2 + 20, h / 2 - 10, 0}}, {1e6f, 1e6f, {w, h, 0}}, {-1e6f, -1, {0, h - 2, 0}}};
    for (const Case& c : cases) {
        cursor->UpdateCursorPos(c.x, c.y);
        EXPECT_EQ(cursor->GetPos(), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(drawn->transform()->position(), c.expected);
    }
}

TEST_F(BehavioursTest, AutoHideRestartsItsCountdownOnEachEnable) {
    GameObject* go = GameObject::Create("Toast");
    go->SetActive(false);
    go->AddComponent<AutoHideByTime>()->time = 1;
    go->SetActive(true);
    StepSeconds(0.6f);
    go->SetActive(false);
    go->SetActive(true);
    // The two waits add up to 1.2 s, more than the 1 s limit, so the object is still active only
    // because enabling restarted the count. The next 0.5 s brings the new count to 1.1 s and hides
    // it.
    StepSeconds(0.6f);
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(BehavioursTest, TouchScaleFollowsTheGateButAlwaysReturns) {
    GameObject* go = Ui("Button");
    auto* touch = go->AddComponent<TouchScaleEffect>();
    PointerEventData left, right;
    // The left event keeps its default button, which the effect treats as the primary one.
    right.button = InputButton::Right;
    auto scale = [&] { return go->transform()->localScale().x; };
    touch->OnPointerEnter(left);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    touch->OnPointerDown(right);  // not the primary button
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    touch->OnPointerDown(left);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    bool controllable = false;
    GameInputGate::SetControllable([&] { return controllable; });
    // Released with the gate closed: the scale must still go back to 1, or a button held when
    // control is lost would stay enlarged.
    touch->OnPointerUp(left);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1);
    // With the gate closed, entering and pressing are ignored, so the scale does not reach 1.1 or
    // 1.2 again.
    touch->OnPointerEnter(left);
    touch->OnPointerDown(left);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(BehavioursTest, ShakePulsesThenSettlesAtOne) {
    GameObject* go = Ui("Shake");
    go->SetActive(false);
    auto* shake = go->AddComponent<UIAutoShakeOnActive>();
    shake->v = 1.5f;
    shake->time = 1;
    go->SetActive(true);
    // One pulse takes about 0.4 s: it peaks at v after 0.2 s and is back near 1 after 0.4 s. The
    // tolerance absorbs the frame steps.
    StepSeconds(0.2f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 0.05f);
    StepSeconds(0.2f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.05f);
    // This brings the total to 1.1 s, past the 1 s limit, where the scale must be exactly 1 and
    // not merely close.
    StepSeconds(0.7f);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 1}));
    StepSeconds(0.1f);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 1}));  // no tween left
}

TEST_F(BehavioursTest, ClosingEventHearsItsScreenWhileEnabled) {
    GameObject* go = Ui("Listener");
    auto* listener = go->AddComponent<DoEventWhenWindowClosing>();
    listener->screenName = "Diary";
    int raised = 0;
    listener->_closingEvent.AddListener(Delegate<void()>(go, "count", [&] { ++raised; }));
    GameObject* screens = GameObject::Create("Screens");
    // Both screens share one object, so the listener can tell them apart only by screenName.
    auto* diary = screens->AddComponent<KeshScreen>();
    diary->screenName = "Diary";
    auto* other = screens->AddComponent<KeshScreen>();
    other->screenName = "Settings";
    KeshScreen::On_ClosingHandle().Invoke(other);
    KeshScreen::On_ClosingHandle().Invoke(diary);
    EXPECT_EQ(raised, 1);
    // The name is changed on a live listener and counts from the next closing event, without
    // enabling it again.
    listener->screenName = "";
    KeshScreen::On_ClosingHandle().Invoke(other);
    EXPECT_EQ(raised, 2);
    go->SetActive(false);
    KeshScreen::On_ClosingHandle().Invoke(diary);
    EXPECT_EQ(raised, 2);
}

TEST_F(BehavioursTest, LanguageObjectsFollowTheLanguage) {
    WriteContent("Resources/Config/language.csv",
                 "id,file,displayName\nChinese,text_zh,中文\nChineseTraditional,text_tw,繁體\nEnglish,text_en,English\n"
                 "French,text_fr,Français\n");
    // Each listed language gets a text table with a header and no rows, since only the choice of
    // language matters here.
    for (const char* f : {"text_zh", "text_tw", "text_en", "text_fr"})
        WriteContent(std::string("Resources/Config/") + f + ".csv", "id,text,note\n");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    GameObject* go = Ui("Titles");
    go->SetActive(false);
    GameObject* cn = Ui("CN");
    GameObject* en = Ui("EN");
    GameObject* fr = Ui("FR");
    auto* objects = go->AddComponent<LanguageObjectActive>();
    objects->titleCN = cn;
    objects->titleEN = en;
    LanguageObjectData french;
    french.languageId = LanguageId::French;
    french.gos = {fr};
    // This list works on top of the two titles: in French both the EN title and this object show,
    // while either form of Chinese shows CN alone.
    objects->los = {french};
    go->SetActive(true);
    struct Case {
        LanguageId language;
        bool cn, en, fr;
    };
    for (Case c : {Case{LanguageId::English, false, true, false}, Case{LanguageId::ChineseTraditional, true, false, false},
                   Case{LanguageId::French, false, true, true}, Case{LanguageId::Chinese, true, false, false}}) {
        LocalizationManager::ChangeLanguage(c.language);
        // The test posts the event itself after each change, because the switch of objects is
        // checked as an answer to this event.
        KeshEventCenter::PostEvent("OnLanguageChanged");
        EXPECT_EQ(cn->activeSelf(), c.cn) << static_cast<int>(c.language);
        EXPECT_EQ(en->activeSelf(), c.en) << static_cast<int>(c.language);
        EXPECT_EQ(fr->activeSelf(), c.fr) << static_cast<int>(c.language);
    }
    // Disabled it stops listening; destroyed objects are passed over.
    go->SetActive(false);
    LocalizationManager::ChangeLanguage(LanguageId::English);
    // CN is still on from the last case, Chinese. Had the disabled component heard this, English
    // would have turned it off.
    KeshEventCenter::PostEvent("OnLanguageChanged");
    EXPECT_TRUE(cn->activeSelf());
    DestroyImmediate(fr);
    // Enabling applies the current language without any event, here with a destroyed object still
    // in the list.
    go->SetActive(true);
    EXPECT_TRUE(en->activeSelf());
}

}  // namespace kesh::test
