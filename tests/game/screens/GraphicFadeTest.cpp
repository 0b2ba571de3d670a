/*
 * Fades a CanvasGroup in and out and checks three results together: its alpha, whether its object
 * is active, and which callbacks have run. Callbacks made by Note() append to the journal, so
 * comparing the journal checks both their order and their number. Time moves only through
 * StepSeconds, so whatever is seen before it happened inside the call itself.
 */
#include "game/screens/GraphicFade.h"

#include "framework/tween/components/TweenAlpha.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class GraphicFadeTest : public ScreensTest {
protected:
    // Each call makes a new object and points group at its CanvasGroup, so the checks on group
    // concern the latest fade.
    GraphicFade* Fade(float openTime = 0.5f, float closeTime = 0.5f) {
        GameObject* go = GameObject::Create("Faded", nullptr, true);
        group = go->AddComponent<CanvasGroup>();
        auto* fade = go->AddComponent<GraphicFade>();
        fade->openTime = openTime;
        fade->closeTime = closeTime;
        fade->isRaycast = true;
        return fade;
    }
    std::vector<std::string> journal;
    // The callback keeps the bare pointer, so the text must live until the callback runs; a string
    // literal does.
    std::function<void()> Note(const char* text) {
        return [this, text] { journal.push_back(text); };
    }
    CanvasGroup* group = nullptr;
};

TEST_F(GraphicFadeTest, OpenFadeBlocksThePointerOnlyOnceOpened) {
    GraphicFade* fade = Fade();
    fade->gameObject()->SetActive(false);
    fade->OpenFade(Note("opened"));
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // Half of the 0.5 s open time gives an alpha near 0.5. The next 0.3 s makes 0.55 s, past the
    // end.
    StepSeconds(0.25f);
    EXPECT_NEAR(group->alpha, 0.5, 0.1);
    EXPECT_TRUE(journal.empty());
    StepSeconds(0.3f);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened"}));
}

TEST_F(GraphicFadeTest, ACloseDuringAnOpenReplacesItsCallback) {
    GraphicFade* fade = Fade();
    fade->OpenFade(Note("opened"));
    StepSeconds(0.2f);
    fade->CloseFade(Note("closed"));
    StepSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(GraphicFadeTest, OpeningAnOpenGroupCallsBackAtOnceWithoutAFade) {
    struct Case {
        const char* name;
        bool closeNoFadeFirst;
    };
    // A group closed without a fade is left at the open alpha, so it opens at once too.
    const Case cases[] = {{"open group", false}, {"closed without fade", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal lasts for the whole test, so entries of the first case would show up in the
        // second.
        journal.clear();
        GraphicFade* fade = Fade();
        if (c.closeNoFadeFirst) {
            fade->CloseNoFade();
            EXPECT_FALSE(fade->gameObject()->activeSelf());
        }
        fade->OpenFadeWithOutCloseA(Note("opened"));
        EXPECT_EQ(journal, (std::vector<std::string>{"opened"}));
        EXPECT_TRUE(fade->gameObject()->activeSelf());
        EXPECT_EQ(group->alpha, 1);
        auto* tween = fade->gameObject()->GetComponent<TweenAlpha>();
        // No tween, or a disabled one, leaves nothing that could still move the alpha.
        EXPECT_TRUE(!tween || !tween->enabled());
    }
}

TEST_F(GraphicFadeTest, ANoFadeOpenDropsThePendingCallbackUncalled) {
    GraphicFade* fade = Fade();
    fade->CloseFade(Note("closed"));
    fade->OpenNoFade();
    // Twice the close time: a close still running would have hidden the object by now.
    StepSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(GraphicFadeTest, FadesWithoutTimeCompleteAtOnceAndCallBackOnce) {
    GraphicFade* fade = Fade(0, 0);
    fade->CloseFade(Note("closed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    fade->OpenFade(Note("opened"));
    EXPECT_EQ(journal, (std::vector<std::string>{"closed", "opened"}));
    EXPECT_EQ(group->alpha, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace kesh::test
