/*
 * Checks the views that react to a game status: objects that appear, a canvas group that fades in,
 * and sprites that are swapped. Each view looks at its status once when it starts and, depending
 * on the result, either settles or listens for later changes. Set() writes a status and the
 * listeners run inside that call, so the tests check the first effect without stepping a frame and
 * step time just for the fades. The last test counts the handlers on the event centre to show that
 * they go away with their views.
 */
#include "game/world/views/StatusViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class StatusViewsTest : public WorldTest {
protected:
    // The value "1" counts as reached and "0" as not reached. Views are given the default and so
    // wait for "1", while the tests pass a value to move the status.
    static StatusParam Lamp(const std::string& value = "1") { return StatusParam(SaveType::GameStatus, "lamp", value); }
    static StatusParam Door(const std::string& value = "1") { return StatusParam(SaveType::GameStatus, "door", value); }
    static void Set(const StatusParam& param) { GameStatusExtension::SetStatus(param); }

    // An inactive room root (activated by the test) and an active child with a white sprite.
    GameObject* Room() {
        GameObject* room = GameObject::Create("Room");
        room->SetActive(false);
        return room;
    }
    SpriteRenderer* Lit(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        return go->AddComponent<SpriteRenderer>();
    }
};

TEST_F(StatusViewsTest, EntriesFollowTheirStatusesAtStartAndFadeInWhenReachedLater) {
    // One status is reached and one is not before the room starts, so the three entries below take
    // different paths: shown at once, hidden and listening, hidden for good.
    Set(Door());  // reached before start
    Set(Lamp("0"));
    GameObject* room = Room();
    auto* view = room->AddComponent<ListenStateSceneObjectActive>();
    SpriteRenderer* early = Lit("Early", room);
    SpriteRenderer* late = Lit("Late", room);
    SpriteRenderer* negated = Lit("Negated", room);
    auto entry = [](SpriteRenderer* r, StatusParam status, StatusParam negation) {
        SceneObjectState s;
        s.sceneObject = r->gameObject();
        s.gameStatusParam = std::move(status);
        s.negationGameStatusParam = std::move(negation);
        return s;
    };
    view->stateList = {entry(early, Door(), StatusParam(SaveType::GameStatus, "")),
                       entry(late, Lamp(), StatusParam(SaveType::GameStatus, "")), entry(negated, Lamp(), Door())};
    room->SetActive(true);
    Step();
    EXPECT_TRUE(early->gameObject()->activeSelf());
    EXPECT_EQ(early->color, Color::white());  // shown without a fade
    EXPECT_FALSE(late->gameObject()->activeSelf());
    EXPECT_FALSE(negated->gameObject()->activeSelf());

    // Shown within the call itself and reset to transparent black, the start of the fade. No frame
    // has passed yet.
    Set(Lamp());
    EXPECT_TRUE(late->gameObject()->activeSelf());
    EXPECT_EQ(late->color, Color(0, 0, 0, 0));
    EXPECT_FALSE(negated->gameObject()->activeSelf()) << "a negated entry never listens";
    // The fade lasts about a second, so half a second in the alpha is well inside the range, and
    // after 1.1 s it has arrived at white.
    StepSeconds(0.5f);
    EXPECT_GT(late->color.a, 0.1f);
    EXPECT_LT(late->color.a, 0.9f);
    StepSeconds(0.6f);
    EXPECT_EQ(late->color, Color::white());

    // Any later change of the status, to any value, shows and fades again.
    late->gameObject()->SetActive(false);
    Set(Lamp("0"));
    EXPECT_TRUE(late->gameObject()->activeSelf());
    EXPECT_EQ(late->color.a, 0);
}

TEST_F(StatusViewsTest, AnEntryWithoutObjectIsLoggedAndSkipped) {
    GameObject* room = Room();
    auto* view = room->AddComponent<ListenStateSceneObjectActive>();
    SpriteRenderer* next = Lit("Next", room);
    // This entry has no scene object and comes first, so the view has to log it and go on to reach
    // the valid one.
    SceneObjectState missing;
    missing.gameStatusParam = Lamp();
    SceneObjectState present;
    present.sceneObject = next->gameObject();
    present.gameStatusParam = Lamp();
    view->stateList = {missing, present};
    room->SetActive(true);
    Step();
    EXPECT_TRUE(log.Contains("SceneObjectState检测到空引用"));
    // The second entry was handled in full: hidden at the start and, below, shown by the change.
    EXPECT_FALSE(next->gameObject()->activeSelf());
    Set(Lamp());
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

TEST_F(StatusViewsTest, GuiGradualFadesItsGroupInOnEveryLaterChange) {
    struct Case {
        bool reachedAtStart;
        bool activeAtStart;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.reachedAtStart);
        // Set before the panel exists, because the view decides at its start whether to stay shown
        // or to hide and listen.
        Set(Lamp(c.reachedAtStart ? "1" : "0"));
        GameObject* panel = Room();
        auto* group = panel->AddComponent<CanvasGroup>();
        auto* view = panel->AddComponent<StatusGUIGradual>();
        view->statusParam = Lamp();
        panel->SetActive(true);
        Step();
        EXPECT_EQ(panel->activeSelf(), c.activeAtStart);
        // No group was assigned; the view took the one on its own object.
        EXPECT_EQ(view->targetGroup.get(), group);
        if (c.reachedAtStart) {
            Set(Lamp("0"));
            EXPECT_EQ(group->alpha, 1) << "a view shown at start does not listen";
            continue;
        }
        // The second value is the unreached one and still fades the group in again, from 0: the
        // view reacts to the change, not to the value.
        for (const char* value : {"1", "0"}) {
            Set(Lamp(value));
            EXPECT_TRUE(panel->activeSelf());
            EXPECT_EQ(group->alpha, 0);
            // A quarter of a second is part of the way through the fade, and 0.55 s is past its
            // end.
            StepSeconds(0.25f);
            EXPECT_GT(group->alpha, 0);
            EXPECT_LT(group->alpha, 1);
            StepSeconds(0.3f);
            EXPECT_EQ(group->alpha, 1);
        }
    }
}

TEST_F(StatusViewsTest, SpriteGradualCrossFadesOnceOnTheFirstChange) {
    Texture2D texture(8, 8);
    auto oldSprite = Sprite::Create(&texture, {0, 0, 4, 4});
    auto newSprite = Sprite::Create(&texture, {4, 4, 4, 4});
    GameObject* go = Room();
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = Ptr<Sprite>(oldSprite.get());
    auto* view = go->AddComponent<StatusListenSpriteGradual>();
    view->newSprite = Ptr<Sprite>(newSprite.get());
    view->gameStatus = Lamp();
    go->SetActive(true);
    Step();

    // The first change adds a child with the new sprite, which fades in over the old one while the
    // view's own renderer fades out. At the end the renderer takes the new sprite at full colour
    // and the child is removed.
    Set(Lamp());
    ASSERT_EQ(go->transform()->childCount(), 1);
    auto* temp = go->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(temp->gameObject()->name, "gradual");
    EXPECT_EQ(temp->sprite.get(), newSprite.get());
    // Half way through a fade of about two seconds. The bounds are loose so that they don't depend
    // on the exact curve; the next wait brings the total to 2.1 s, past the end.
    StepSeconds(1);
    EXPECT_GT(temp->color.a, 0.2f);
    EXPECT_LT(renderer->color.a, 0.8f);
    StepSeconds(1.1f);
    EXPECT_EQ(renderer->sprite.get(), newSprite.get());
    EXPECT_EQ(renderer->color, Color::white());
    EXPECT_EQ(go->transform()->childCount(), 0);

    // The old sprite is put back by hand, so a second cross-fade would show up as a new child or a
    // changed sprite.
    renderer->sprite = Ptr<Sprite>(oldSprite.get());
    Set(Lamp("0"));
    Step();
    EXPECT_EQ(go->transform()->childCount(), 0) << "later changes are ignored";
    EXPECT_EQ(renderer->sprite.get(), oldSprite.get());
}

TEST_F(StatusViewsTest, SpriteViewsChangeNothingForAStatusReachedBeforeStart) {
    Texture2D texture(8, 8);
    auto oldSprite = Sprite::Create(&texture, {0, 0, 4, 4});
    auto newSprite = Sprite::Create(&texture, {4, 4, 4, 4});
    // Reached before either view starts. Unlike the object views, which show themselves in this
    // case, the sprite views leave the picture as it is.
    Set(Lamp());
    GameObject* go = Room();
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = Ptr<Sprite>(oldSprite.get());
    auto* gradual = go->AddComponent<StatusListenSpriteGradual>();
    gradual->newSprite = Ptr<Sprite>(newSprite.get());
    gradual->gameStatus = Lamp();
    auto* plain = go->AddComponent<StatusListenSpriteChange>();
    plain->newSprite = Ptr<Sprite>(newSprite.get());
    plain->gameStatus = Lamp();
    go->SetActive(true);
    // Longer than the cross-fade of about two seconds, so a fade begun at the start would have
    // finished and swapped the sprite by now.
    StepSeconds(3);
    EXPECT_EQ(renderer->sprite.get(), oldSprite.get());
    EXPECT_EQ(go->transform()->childCount(), 0);
}

// A room unloaded before its statuses change: the views' listeners went with them.
TEST_F(StatusViewsTest, AStatusChangeAfterTheViewsAreDestroyedReachesNothing) {
    Texture2D texture(8, 8);
    auto newSprite = Sprite::Create(&texture, {4, 4, 4, 4});
    GameObject* room = Room();
    GameObject* kept = GameObject::Create("Kept");  // outlives the room
    kept->AddComponent<SpriteRenderer>();
    auto* list = room->AddComponent<ListenStateSceneObjectActive>();
    SceneObjectState entry;
    entry.sceneObject = kept;
    entry.gameStatusParam = Lamp();
    SceneObjectState inside;
    // One entry points at an object that goes with the room and the other at one that stays, so a
    // listener left behind would have both a dead and a living target.
    inside.sceneObject = Lit("Inside", room)->gameObject();
    inside.gameStatusParam = Lamp();
    list->stateList = {entry, inside};
    GameObject* panel = GameObject::Create("Panel", room->transform());
    panel->AddComponent<CanvasGroup>();
    panel->AddComponent<StatusGUIGradual>()->statusParam = Lamp();
    GameObject* picture = GameObject::Create("Picture", room->transform());
    picture->AddComponent<SpriteRenderer>();
    auto* sprite = picture->AddComponent<StatusListenSpriteGradual>();
    sprite->gameStatus = Lamp();
    sprite->newSprite = Ptr<Sprite>(newSprite.get());
    room->SetActive(true);
    Step();
    // Hidden at the start because the status is not reached. This is the state a leftover listener
    // would change.
    ASSERT_FALSE(kept->activeSelf());
    const std::string key = GameEventCenter::ConfigKey(EventId::GameStatusIdChanged, "lamp");
    // Two list entries, the panel and the picture make four handlers. The panel is hidden by now
    // and counts all the same, so hiding a view must not end its listening.
    EXPECT_EQ(GameEventCenter::Event().HandlerCount(key), 4);

    Destroy(room);
    // Destruction takes effect as the frame ends, so the handlers are counted after a step.
    Step();
    EXPECT_EQ(GameEventCenter::Event().HandlerCount(key), 0);
    Set(Lamp());
    // Long enough for the longest of the fades, the two-second cross-fade, to have run out if one
    // had started.
    StepSeconds(2.5f);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(kept->GetComponent<SpriteRenderer>()->color, Color::white());
}

}  // namespace
}  // namespace kesh::test
