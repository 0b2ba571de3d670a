/*
 * Drives the static KeshEffectManager with hand-controlled and real effects and checks which
 * effect is current, which finish callback runs and in what order. Tests start effects through
 * Play or a LogicModule, end them by a report, a stop, a clean, stepped frames or object
 * destruction, and then read the journal. ManualEffect writes its plays and stops there and Note
 * adds callback lines to the same vector, so one comparison covers both the events and their
 * order. The hole and dark switch effects finish on their own once enough frames are stepped.
 */
#include "framework/media/effects/KeshEffectManager.h"

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/display/CameraFade.h"
#include "framework/tween/components/KeshPlayTween.h"
#include "framework/tween/components/TweenPosition.h"
#include "tests/framework/tween/TweenFixture.h"

namespace effects_test {

// An effect that finishes only when the test says so and notes its plays and stops.
class ManualEffect : public kesh::BaseKeshEffect {
    KESH_OBJECT(ManualEffect, kesh::BaseKeshEffect)
public:
    // Not owned. It must be set before the effect is played or stopped, because both handlers
    // dereference it without a check.
    std::vector<std::string>* journal = nullptr;
    void OnPlayHandle() override { journal->push_back(gameObject()->name + " play"); }
    void OnStopHandle() override { journal->push_back(gameObject()->name + " stop"); }
};

}  // namespace effects_test

KESH_TYPE(effects_test::ManualEffect) {}

namespace {

using namespace kesh;
using effects_test::ManualEffect;

class KeshEffectManagerTest : public test::TweenTest {
protected:
    void TearDown() override {
        TweenTest::TearDown();
    }
    // The object's name becomes the prefix of its journal lines, so a test needs a different name
    // for each effect it wants to tell apart.
    ManualEffect* Manual(const char* name) {
        auto* effect = GameObject::Create(name)->AddComponent<ManualEffect>();
        effect->journal = &journal;
        return effect;
    }
    // A hole effect on an inactive object whose tween moves it over half a second.
    HoleEffect* Hole() {
        GameObject* go = GameObject::Create("Hole");
        auto* move = go->AddComponent<TweenPosition>();
        move->from = {0, 0, 0};
        move->to = {10, 0, 0};
        move->duration = 0.5f;
        // Disabled so that showing the object does not run the tween by itself; the effect starts
        // it through playTween.
        move->SetEnabled(false);
        auto* hole = go->AddComponent<HoleEffect>();
        hole->playTween = Ptr<KeshPlayTween>(go->AddComponent<KeshPlayTween>());
        // Hidden last, so the test can see that playing the effect is what activates the object.
        go->SetActive(false);
        return hole;
    }
    // A root object with a camera fade, so the dark switch has something to fade.
    KeshManager* Root() {
        WriteContent("Resources/Prefabs/Fade.json", R"({"root": {"name": "Fade", "rectTransform": {},
            "components": [{"type": "CanvasGroup"}, {"type": "CameraFade"}]}})");
        GameObject* rootObject = GameObject::Create("Root");
        // Kept inactive until the prefab is assigned, so that the manager does not wake up without
        // its fade.
        rootObject->SetActive(false);
        auto* root = rootObject->AddComponent<KeshManager>();
        root->camreaFadePrefab = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/Fade"));
        rootObject->SetActive(true);
        return root;
    }
    // The lambda keeps the pointer and not a copy of the text, so pass string literals or other
    // text that outlives the callback.
    std::function<void()> Note(const char* text) {
        return [this, text] { journal.push_back(text); };
    }

    std::vector<std::string> journal;
};

// A weak play is ignored while another effect is current, and its callback is dropped with it. A
// strong play stops the current effect, discards that effect's callback and takes its place.
TEST_F(KeshEffectManagerTest, OneEffectAtATimeUnlessAPlayIsStrong) {
    struct Case {
        const char* name;
        bool strong;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"weak second play is dropped", false, {"A play", "A done"}},
        {"strong second play cleans the first", true, {"A play", "A stop", "B play", "B done"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ManualEffect* a = Manual("A");
        ManualEffect* b = Manual("B");
        // In the strong case this play writes "A play", the next one writes "A stop" and "B play",
        // the report from A adds nothing, and the report from B adds "B done". In the weak case B
        // never starts, so its report is ignored.
        KeshEffectManager::Play(a, Note("A done"));
        KeshEffectManager::Play(b, c.strong, Note("B done"));
        EXPECT_EQ(KeshEffectManager::Current(), c.strong ? static_cast<BaseKeshEffect*>(b) : a) << c.name;
        // Either may report; only the current one's callback is still listened to.
        a->Finished();
        b->Finished();
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_FALSE(KeshEffectManager::IsRunning()) << c.name;
    }
}

// The manager must let go of the finished effect before it runs the callback. Otherwise the weak
// play made inside the callback would be refused, and B would not become current.
TEST_F(KeshEffectManagerTest, TheFinishRunsAfterTheEffectLeftSoItMayStartTheNext) {
    ManualEffect* a = Manual("A");
    ManualEffect* b = Manual("B");
    bool wasRunning = true;
    KeshEffectManager::Play(a, [&] {
        wasRunning = KeshEffectManager::IsRunning();
        KeshEffectManager::Play(b, Note("B done"));
    });
    a->Finished();
    EXPECT_FALSE(wasRunning);
    EXPECT_EQ(KeshEffectManager::Current(), b);
}

// Both ways of ending an effect are checked by starting another one with a weak play, which is
// accepted only when nothing is current.
TEST_F(KeshEffectManagerTest, StoppingOrDestroyingTheCurrentEffectFreesTheManager) {
    ManualEffect* a = Manual("A");
    KeshEffectManager::Play(a, Note("A done"));
    a->StopEffect();
    EXPECT_FALSE(KeshEffectManager::IsRunning());
    ManualEffect* b = Manual("B");
    KeshEffectManager::Play(b, Note("B done"));
    EXPECT_EQ(KeshEffectManager::Current(), b);

    // Destruction writes no "B stop" and runs no callback, as the journal at the end shows.
    DestroyImmediate(b->gameObject());
    EXPECT_FALSE(KeshEffectManager::IsRunning());
    // The new callback replaces the one kept from the stopped play, so the finish adds "A again"
    // and not "A done".
    KeshEffectManager::Play(a, Note("A again"));
    a->Finished();
    EXPECT_EQ(journal, (std::vector<std::string>{"A play", "A stop", "B play", "A play", "A again"}));
}

TEST_F(KeshEffectManagerTest, CleanDropsTheFinishAndStopKeepsIt) {
    ManualEffect* a = Manual("A");
    KeshEffectManager::Play(a, Note("A done"));
    a->StopEffect();
    a->Finished();  // a late report still reaches the kept callback
    KeshEffectManager::Play(a, Note("A second"));
    // Unlike StopEffect, this also forgets the callback, so the report that follows adds no "A
    // second".
    KeshEffectManager::Clean();
    a->Finished();
    EXPECT_EQ(journal, (std::vector<std::string>{"A play", "A stop", "A done", "A play", "A stop"}));
    EXPECT_FALSE(KeshEffectManager::IsRunning());
}

// The plays alternate direction and take x from 0 to 10, back to 0 and to 10 again, each reporting
// exactly once.
TEST_F(KeshEffectManagerTest, HoleEffectListensOnceAndReportsEveryPlay) {
    HoleEffect* hole = Hole();
    int finishes = 0;
    for (int play = 0; play < 3; ++play) {
        hole->isForward = play % 2 == 0;
        KeshEffectManager::Play(hole, [&] { ++finishes; });
        EXPECT_TRUE(hole->gameObject()->activeSelf());
        Step(3);
        EXPECT_EQ(finishes, play + 1);
        EXPECT_NEAR(hole->transform()->localPosition().x, hole->isForward ? 10.f : 0.f, 1e-4f);
    }
    // The effect must not subscribe again on every play; one listener per play would leave three
    // here.
    EXPECT_EQ(hole->playTween->onFinished.size(), 1u);
    EXPECT_TRUE(hole->gameObject()->activeSelf());

    // A stop resets the tween and reports nothing.
    hole->isForward = false;
    KeshEffectManager::Play(hole, [&] { ++finishes; });
    Step(1);
    hole->StopEffect();
    // These frames would be enough to complete the tween had it not been stopped, so the unchanged
    // count proves that no finish came late.
    Step(4);
    EXPECT_EQ(finishes, 3);
    EXPECT_FALSE(KeshEffectManager::IsRunning());
}

TEST_F(KeshEffectManagerTest, DarkSwitchFadesThroughTheRootObject) {
    KeshManager* root = Root();
    ASSERT_NE(root->GetCameraFade(), nullptr);
    auto* dark = GameObject::Create("Dark")->AddComponent<DarkSwithEffect>();
    dark->effectDuration = 0.5f;
    KeshEffectManager::Play(dark, Note("dark"));
    Step(3);
    EXPECT_TRUE(root->IsCameraFadeDark());
    EXPECT_EQ(journal, (std::vector<std::string>{"dark"}));

    dark->toDark = false;
    KeshEffectManager::Play(dark, Note("light"));
    // One frame does not complete the half-second fade, so the journal still holds only "dark".
    Step(1);
    EXPECT_TRUE(journal.size() == 1u);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"dark", "light"}));
    EXPECT_FALSE(root->IsCameraFadeDark());
}

// With nothing to fade, the callback runs inside Play, before it returns, which is why no frame is
// stepped.
TEST_F(KeshEffectManagerTest, DarkSwitchWithoutARootObjectFinishesAtOnce) {
    auto* dark = GameObject::Create("Dark")->AddComponent<DarkSwithEffect>();
    KeshEffectManager::Play(dark, Note("dark"));
    EXPECT_EQ(journal, (std::vector<std::string>{"dark"}));
    EXPECT_FALSE(KeshEffectManager::IsRunning());
}

TEST_F(KeshEffectManagerTest, LogicModulePlaysItsOwnEffectsAndAStopLetsTheNextPlay) {
    Root();
    auto* logic = GameObject::Create("Logic")->AddComponent<LogicModule>();
    HoleEffect* hole = Hole();
    auto* dark = GameObject::Create("Dark")->AddComponent<DarkSwithEffect>();
    logic->holeEffect = Ptr<BaseObject>(hole);
    logic->darkEffect = Ptr<BaseObject>(dark);

    logic->ShowSceneSwitchEffect(1, true, Note("dark"));
    // A weak request during the dark switch is refused, and its callback never reaches the
    // journal.
    logic->ShowHoleEffect(true, false, Note("hole refused"));
    EXPECT_EQ(KeshEffectManager::Current(), dark);
    logic->StopSceneSwitchEffect();
    EXPECT_FALSE(KeshEffectManager::IsRunning());
    logic->ShowHoleEffect(true, false, Note("hole"));
    EXPECT_TRUE(hole->isForward);
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"hole"}));

    // A strong switch while the hole plays drops the hole's callback.
    logic->ShowHoleEffect(false, false, Note("hole dropped"));
    logic->ShowSceneSwitchEffect(0.25f, false, true, Note("light"));
    // The running switch goes towards light, so it does not count as a forward dark switch.
    EXPECT_FALSE(logic->IsDarkForwardRunning());
    Step(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"hole", "light"}));

    // Effects that are not set: logged once, and the play does not hang.
    logic->holeEffect = nullptr;
    // A destroyed effect is handled like one that was never assigned: the callback runs at once.
    DestroyImmediate(dark->gameObject());
    logic->ShowHoleEffect(true, false, Note("no hole"));
    logic->ShowHoleEffect(true, false, Note("still no hole"));
    logic->ShowSceneSwitchEffect(1, true, Note("no dark"));
    EXPECT_EQ(journal, (std::vector<std::string>{"hole", "light", "no hole", "still no hole", "no dark"}));
    EXPECT_EQ(log.Count("LogicModule: 没有设置holeEffect"), 1);
    EXPECT_EQ(log.Count("LogicModule: 没有设置darkEffect"), 1);
}

}  // namespace
