/*
 * Checks the dimming background that a ScreenHost keeps directly beneath the topmost modal window.
 * Tests open, close and destroy windows through GUIControl, then read the background's alpha, its
 * place among its siblings, the window it is bound to and the blur events it causes. The first
 * modal window fades it in, later changes set it at once, and with no modal window left it is
 * hidden. Templates and blur handlers must be in place before the host wakes, since the host
 * creates the background and raises its first blur event on waking.
 */
#include "framework/core/screens/DarkModal.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "framework/core/screens/ScreenHost.h"
#include "tests/framework/core/screens/ScreenFixture.h"

namespace {

using namespace kesh;

// A host with the dark modal template, windows A (0.3), B (0.6) and a plain one, N.
class DarkModalTest : public fixture::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteContent("Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {}})");
        // The image starts fully transparent, and darkBackgroundImage refers to it by its
        // component id, 2.
        WriteContent("Resources/Prefabs/Dark.json",
                     R"({"root": {"name": "Dark", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"type": "Image", "id": 2, "fields": {"color": [0, 0, 0, 0]}},
                           {"type": "DarkModal", "fields": {"darkBackgroundImage": {"ref": 2}}}]}})");
        WriteWindow("A");
        WriteWindow("B", R"({"modalAlpha": 0.6, "sceneBlurEffect": {"useBlurEffect": true, "showDuration": 0.4}})");
        WriteWindow("N", R"({"modal": false})");
        // Three characters are enough for the duration: 0.4 prints as "0.400000" and is cut to
        // "0.4".
        ScreenHost::On_ShowSceneBlurHandle().Add(Delegate<void(SceneBlurData)>(
            this, "blur", [this](SceneBlurData d) { blurs.push_back("show " + std::to_string(d.showDuration).substr(0, 3)); }));
        ScreenHost::On_CloseSceneBlurHandle().Add(Delegate<void()>(this, "unblur", [this] { blurs.push_back("close"); }));
        MakeHost();
    }

    void MakeHost() {
        GameObject* hostObject = GameObject::Create("Host");
        // Keeps the component asleep while its layers and template are assigned. Activating the
        // object afterwards starts the host with all of them set, and the background exists as
        // soon as that call returns.
        hostObject->SetActive(false);
        host = hostObject->AddComponent<ScreenHost>();
        host->sceneLayer = Ptr<Transform>(viewLayer);
        host->windowLayer = Ptr<Transform>(windowLayer);
        host->darkPrefab = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/Dark"));
        hostObject->SetActive(true);
        ASSERT_NE(host->darkModal(), nullptr);
        dark = host->darkModal();
    }

    float Alpha() const { return dark->color().a; }
    // Siblings with a higher index lie on top, so an index one below a window's means directly
    // beneath it.
    int IndexOf(const std::string& name) const { return windowLayer->Find(name)->GetSiblingIndex(); }

    ScreenHost* host = nullptr;
    DarkModal* dark = nullptr;
    std::vector<std::string> blurs;
};

TEST_F(DarkModalTest, FadesInUnderTheFirstModalWindowAndMovesAtOnceAfterwards) {
    EXPECT_EQ(dark->gameObject()->name, "DarkModal");
    EXPECT_EQ(dark->transform()->parent(), windowLayer);
    EXPECT_FALSE(dark->gameObject()->activeSelf()) << "closed until a modal window shows";
    EXPECT_EQ(blurs, (std::vector<std::string>{"close"}));

    GUIControl::OpenWindow("A");
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("A"));
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("A"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Half of the fade: 0.15 seconds bring the alpha to about 0.15 of the final 0.3. The next 0.2
    // seconds run past the end, and it stops at exactly 0.3.
    StepSeconds(0.15f);
    EXPECT_NEAR(Alpha(), 0.15f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);

    GUIControl::OpenWindow("B");
    // With the background already showing, the alpha jumps from 0.3 to 0.6 without a fade.
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("B"));
    Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);

    GUIControl::CloseWindow("B");
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("A"));
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("A"));

    GUIControl::CloseWindow("A");
    EXPECT_FALSE(dark->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(dark->opened);
    // In order: the host starts, A opens without blur, B opens with blur, the background returns
    // to A, and A closes.
    EXPECT_EQ(blurs, (std::vector<std::string>{"close", "close", "show 0.4", "close", "close"}));
}

TEST_F(DarkModalTest, SecondModalWindowDuringTheFadeInStopsTheFade) {
    GUIControl::OpenWindow("A");
    // Leaves A's fade a third of the way through. If it kept running, it would write its own alpha
    // over B's 0.6 during the steps that follow.
    StepSeconds(0.1f);
    GUIControl::OpenWindow("B");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);

    // The fade-out of a solved game leaves the background bound and shown.
    dark->TweenClose();
    // The fade-out does not begin at the current 0.6 but at 0.5, then falls evenly, so 0.25 is
    // left after a quarter of a second.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(dark->opened);
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("B"));
}

TEST_F(DarkModalTest, StaysUnderTheModalWindowWhenAPlainOneOpensAbove) {
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("N");
    // N is not modal, so it neither takes over the background nor pushes it up.
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("A"));
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("A"));
    EXPECT_LT(IndexOf("A"), IndexOf("N"));

    GUIControl::CloseAllWindows();
    EXPECT_FALSE(dark->gameObject()->activeSelf());

    // An older plain window stays under the background when it moves down to the next modal one.
    GUIControl::OpenWindow("N");
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("B");
    // The order is now N, A, B. Going back to A must put the background between N and A, not at
    // the bottom of the layer.
    GUIControl::CloseWindow("B");
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("A"));
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("A"));
    EXPECT_LT(IndexOf("N"), IndexOf("DarkModal"));
}

TEST_F(DarkModalTest, ClicksReachTheBoundWindowOnlyInsideTheBandAndWhileItIsCurrent) {
    GUIControl::OpenWindow("A");
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    struct Case {
        Vector2 at;
        bool reaches;
    };
    // The edges are fractions of the screen size. Across, 0.02 is still outside, 0.021 inside and
    // 0.985 outside; for the height, 0.029 is outside, 0.965 inside and 0.975 outside.
    const Case cases[] = {
        {{w / 2, h / 2}, true},       {{w * 0.02f, h / 2}, false},  {{w * 0.021f, h / 2}, true}, {{w * 0.985f, h / 2}, false},
        {{w / 2, h * 0.029f}, false}, {{w / 2, h * 0.975f}, false}, {{w / 2, h * 0.965f}, true},
    };
    for (const Case& c : cases) {
        // Empties the journal so that the size read next counts this click alone.
        TakeJournal();
        dark->OnClickDarkModal(c.at);
        EXPECT_EQ(TakeJournal().size(), c.reaches ? 1u : 0u) << c.at.x << "," << c.at.y;
    }
    // The background stays bound to A, but N is now the current window, so a click in the middle
    // must not reach A.
    GUIControl::OpenWindow("N");
    TakeJournal();
    dark->OnClickDarkModal({w / 2, h / 2});
    EXPECT_TRUE(TakeJournal().empty()) << "the modal window is no longer current";
    GUIControl::CloseWindow("N");
    TakeJournal();
    dark->isEnableModal = false;
    dark->OnClickDarkModal({w / 2, h / 2});
    EXPECT_TRUE(TakeJournal().empty());
    dark->isEnableModal = true;
    dark->OnClickDarkModal({w / 2, h / 2});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.click"}));
}

TEST_F(DarkModalTest, DestroyedModalWindowTakesTheDimOverlayAway) {
    struct Case {
        const char* name;
        void (*destroy)(const char*);
    };
    const Case cases[] = {
        {"destroyed", [](const char* n) { Destroy(GUIControl::GetWindow(n)->gameObject()); }},
        {"cleaned", [](const char* n) { GUIControl::CleanWindow(n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUIControl::OpenWindow("A");
        GUIControl::OpenWindow("B");
        // Lets A's fade time pass, so the alpha checked later comes from the move back to A.
        StepSeconds(0.5f);
        // Takes the upper modal window first: the background has to fall back to A, and only
        // losing A as well hides it.
        c.destroy("B");
        Step();
        EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("A"));
        EXPECT_FLOAT_EQ(Alpha(), 0.3f);
        c.destroy("A");
        Step();
        EXPECT_FALSE(dark->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_EQ(blurs.back(), "close");
    }
}

TEST_F(DarkModalTest, HostMadeAgainAfterItsSceneWentTakesOverTheScreens) {
    GUIControl::OpenWindow("A");
    GUIControl::OpenWindow("N");
    // What unloading the scene does: the host, its layers, the screens and the background go.
    Destroy(host->gameObject());
    Destroy(windowLayer->parent()->gameObject());
    Step();
    EXPECT_TRUE(GUIControl::CurrentWindowList().empty());

    GameObject* root = GameObject::Create("UIRoot2", nullptr, true);
    // MakeHost reads these two members, so they must point to the new layers before it runs.
    viewLayer = GameObject::Create("Views", root->transform(), true)->transform();
    windowLayer = GameObject::Create("Windows", root->transform(), true)->transform();
    MakeHost();
    JournalEvents();
    TakeJournal();
    GUIControl::OpenWindow("A");
    // Handlers left over from the first host would make lines appear twice in this list.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"A.showing", "windows A current A", "event showing A", "A.showed", "event showed A"}))
        << "each handler once, however often the screens were set up";
    EXPECT_EQ(GUIControl::GetWindow("A")->transform()->parent(), windowLayer);
    EXPECT_EQ(IndexOf("DarkModal") + 1, IndexOf("A"));
    EXPECT_TRUE(dark->gameObject()->activeSelf());
}

}  // namespace
