/*
 * Checks the actions that change what is seen or heard: switching and fading objects, setting
 * alpha, playing and stopping music. A typical test builds a room with the action followed by a
 * probe, starts the trigger and steps frames. The probe's run line shows that the action has
 * handed over, while alpha values and active flags show how far its effect has come. Earlier
 * showings are remembered in ObjectSaveManager, and for ActiveAction and ObjectStatusSave that
 * memory decides between a fade and an instant switch.
 */
#include "game/world/machines/actions/ActiveAction.h"
#include "game/world/machines/actions/AlphaFadeAction.h"
#include "game/world/machines/actions/AudioPlayAction.h"
#include "game/world/machines/actions/FadeActiveAction.h"
#include "game/world/machines/actions/ObjectActive.h"
#include "game/world/machines/actions/ObjectStatusSave.h"
#include "game/world/machines/actions/StopBgmAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/framework/media/audio/AudioFixture.h"
#include "tests/game/world/StateMachineFixture.h"

namespace kesh::test {
namespace {

using world::ActiveAction;
using world::StatusTrigger;
using world::YearTrigger;

// The audio fixture's clip writer, for a world test.
struct Wav : AudioFixture {
    using AudioFixture::LevelWav;
};

class DisplayActionsTest : public StateMachineTest {
protected:
    void TearDown() override {
        StateMachineTest::TearDown();
    }
    // Props share one parent because the saved key includes its name: Lamp under Shelf, when
    // shown, is stored as ShelfLampTrue. The parent is looked up on each call and not cached, as
    // it may have gone with an earlier world.
    static SpriteRenderer* Prop(const std::string& name, bool active) {
        GameObject* shelf = GameObject::Find("Shelf");
        if (!shelf) shelf = GameObject::Create("Shelf");
        GameObject* go = GameObject::Create(name, shelf->transform());
        go->SetActive(active);
        return go->AddComponent<SpriteRenderer>();
    }
    static world::ActiveSceneObj Entry(GameObject* go, bool isActive, bool useTween, bool alwaysTween = false) {
        world::ActiveSceneObj e;
        e.sceneObject = go;
        e.isActive = isActive;
        e.useTween = useTween;
        e.alwaysTween = alwaysTween;
        return e;
    }
};

TEST_F(DisplayActionsTest, ActiveActionFadesTheFirstShowingAndSwitchesAtOnceOnARerun) {
    GameObject* room;
    auto* action = Room<ActiveAction>(room);
    SpriteRenderer* lamp = Prop("Lamp", false);
    SpriteRenderer* crate = Prop("Crate", true);
    // The entry without an object must be skipped without holding up the two behind it. Crate asks
    // for no tween, so it goes off at once.
    action->activeSceneObjs = {Entry(nullptr, true, true), Entry(lamp->gameObject(), true, true), Entry(crate->gameObject(), false, false)};
    Activate(room);
    trigger->Execute();
    // Frames of 1/8 s: the action runs on the next pass and Next two passes later.
    Step(4);
    EXPECT_TRUE(lamp->gameObject()->activeSelf());
    EXPECT_FALSE(crate->gameObject()->activeSelf());
    EXPECT_LT(lamp->color.a, 0.6f);
    EXPECT_EQ(Lines("run").size(), 1u) << "the action ran over and Next ran";
    EXPECT_EQ(ObjectSaveManager::Instance().GetStatus("ShelfLampTrue"), 1);
    StepSeconds(1);
    EXPECT_EQ(lamp->color.a, 1);

    // Hidden directly and not through the action, so the record of the first showing stays. Alpha
    // is still 1 from the first fade, and a second fade would pull it down.
    lamp->gameObject()->SetActive(false);
    trigger->Execute();
    Step(4);
    EXPECT_TRUE(lamp->gameObject()->activeSelf());
    EXPECT_EQ(lamp->color.a, 1) << "no second fade";
}

// Nothing calls Execute here: the object comes back while the room is activated, provided the
// holder is a YearTrigger, its status holds and the object was seen before. Each of the three rows
// that expect no showing drops one of these. The trigger's year is not the current one, so the
// restore does not depend on that.
TEST_F(DisplayActionsTest, ActiveActionUnderAReachedYearPutsSeenObjectsBackAtOnce) {
    struct Case {
        const char* name;
        bool yearTrigger, statusHolds, seenBefore, shown;
    };
    const Case cases[] = {
        {"reached year, seen before", true, true, true, true},
        {"reached year, never seen", true, true, false, false},
        {"year not reached", true, false, true, false},
        {"plain status trigger", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        SetDoor(c.statusHolds ? "1" : "0");
        SpriteRenderer* lamp = Prop(std::string("Lamp ") + c.name, false);
        if (c.seenBefore) ObjectSaveManager::Instance().SaveActiveStatus(*lamp->gameObject(), true);
        GameObject* room = Node("Room");
        StatusTrigger* holder = c.yearTrigger ? room->AddComponent<YearTrigger>() : room->AddComponent<StatusTrigger>();
        holder->triggerType = 0;
        holder->statusParams = {Door()};
        if (auto* year = dynamic_cast<YearTrigger*>(holder)) year->yearId = "Level1999B";  // not the current year
        Add<ActiveAction>("Show", room)->activeSceneObjs = {Entry(lamp->gameObject(), true, true)};
        Activate(room);
        EXPECT_EQ(lamp->gameObject()->activeSelf(), c.shown);
        Step();
        EXPECT_EQ(lamp->color.a, 1) << "never a fade";
    }
}

TEST_F(DisplayActionsTest, ObjectStatusSaveFadesEachFirstTimeOnly) {
    SpriteRenderer* lamp = Prop("Lamp", true);
    auto* save = lamp->gameObject()->AddComponent<ObjectStatusSave>();
    save->SetActive(false, false);  // first hide: a fade, then off
    EXPECT_TRUE(lamp->gameObject()->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(lamp->gameObject()->activeSelf());
    EXPECT_EQ(lamp->color.a, 0);

    lamp->color.a = 1;
    lamp->gameObject()->SetActive(true);
    save->SetActive(false, false);  // hidden before: at once
    EXPECT_FALSE(lamp->gameObject()->activeSelf());
    // Alpha is 1 before this call, so a value under 0.5 one step later means that the fade starts
    // again from transparent.
    save->SetActive(true, true);  // always: a fade every time
    EXPECT_TRUE(lamp->gameObject()->activeSelf());
    Step();
    EXPECT_LT(lamp->color.a, 0.5f);

    // Nothing to fade: hidden at once instead of staying shown.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<ObjectStatusSave>()->SetActive(false, false);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(DisplayActionsTest, AlphaFadeSetsEveryDisplayPartAtOnce) {
    GameObject* room;
    auto* action = Room<world::AlphaFadeAction>(room);
    GameObject* group = GameObject::Create("Group");
    SpriteRenderer* inside = GameObject::Create("Inside", group->transform())->AddComponent<SpriteRenderer>();
    auto* rendererGroup = group->AddComponent<KeshRendererGroup>();
    // Called once the child sprite exists, so that the group can pick it up. Inside is not listed
    // in the action, and the 0.5 expected of it has to come through the group.
    rendererGroup->SetRenderList();
    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    SpriteRenderer* sprite = Prop("Sprite", true);
    world::AlphaSceneObj a, b, missing;
    a.sceneObject = group;
    a.alpha = 0.5f;
    b.sceneObject = sprite->gameObject();
    b.alpha = 0.25f;
    action->alphaSceneObjs = {missing, a, b};
    Activate(room);
    trigger->Execute();
    Step(4);
    EXPECT_FLOAT_EQ(rendererGroup->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(inside->color.a, 0.5f);
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(Lines("run").size(), 1u);
}

// The action runs on the first step, so after four steps 0.375 s of the 2 s fade has passed. Half
// a second later it is 0.875 s, about 0.44 on an even fade, which fits the bounds 0.3 and 0.7.
// Another 1.25 s makes 2.125 s, past the end, where the faded-out object is switched off.
TEST_F(DisplayActionsTest, FadeActiveRunsOverAtOnceAndItsFadesEndLater) {
    GameObject* room;
    auto* action = Room<world::FadeActiveAction>(room);
    action->duration = 2;
    SpriteRenderer* shown = Prop("Shown", false);
    SpriteRenderer* hidden = Prop("Hidden", true);
    world::FadeObj in, out, missing;
    in.sceneObject = shown->gameObject();
    in.isActive = true;
    out.sceneObject = hidden->gameObject();
    action->activeSceneObjs = {in, missing, out};
    Activate(room);
    trigger->Execute();
    Step(4);
    EXPECT_EQ(Lines("run").size(), 1u) << "ran over before the fades ended";
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    StepSeconds(0.5f);
    EXPECT_GT(shown->color.a, 0.3f);
    EXPECT_LT(shown->color.a, 0.7f);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    StepSeconds(1.25f);
    EXPECT_EQ(shown->color.a, 1);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    // ObjectActive has no memory: the next showing fades again.
    out.isActive = true;
    // The list holds copies, so changing out alone would not reach the action.
    action->activeSceneObjs = {out};
    trigger->Execute();
    Step(2);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_LT(hidden->color.a, 0.2f);
}

// Asks for music that is already playing and expects the same source to run on from where it was.
// The rain row matters because its file is called RainLoop: comparing the clip's name with the id
// would take it for new music.
TEST_F(DisplayActionsTest, MusicActionsLeaveTheSameMusicPlaying) {
    WriteContent("Resources/Audios/Music/calm.wav", Wav::LevelWav(3));
    WriteContent("Resources/Audios/Music/RainLoop.wav", Wav::LevelWav(3));
    WriteContent("Resources/Audios/Music/storm.wav", Wav::LevelWav(3));
    WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": [
        {"audioId": "calm", "audioPath": "Music/calm"}, {"audioId": "rain", "audioPath": "Music/RainLoop"},
        {"audioId": "storm", "audioPath": "Music/storm"}]}})");
    AudioSystem& audio = *AudioSystem::Instance();
    GameObject* room;
    auto* action = Room<world::AudioPlayAction>(room);
    Activate(room);
    // A clip named after its id, and one whose file name differs from its id.
    for (const char* id : {"calm", "rain"}) {
        SCOPED_TRACE(id);
        audio.PlayBgm(id, true);
        StepSeconds(0.5f);
        AudioSource* playing = audio.GetBgmSource();
        ASSERT_TRUE(playing->isPlaying());
        const float played = playing->time();
        action->audioId = id;
        trigger->Execute();
        Step(2);
        EXPECT_EQ(audio.GetBgmSource(), playing);
        EXPECT_FALSE(AudioSourceControll::Instance().HasMusicSource("Temp_Bgm")) << "no cross-fade";
        EXPECT_GE(playing->time(), played) << "not restarted";
    }
    // Despite its name this source plays rain, the last id of the loop. It serves to show that
    // storm gets a different one.
    AudioSource* calm = audio.GetBgmSource();

    action->audioId = "storm";
    trigger->Execute();
    Step(2);
    AudioSource* storm = audio.GetBgmSource();
    ASSERT_NE(storm, calm);
    EXPECT_EQ(storm->clip->name, "storm");

    // Executed directly with no trigger above it, so the action must also work when there is no
    // sequence to hand over to.
    auto* stop = Add<world::StopBgmAction>("Stop", Node("Other"));
    Activate(stop->transform()->parent()->gameObject());
    stop->Execute();
    Step(2);
    EXPECT_FALSE(audio.GetBgmSource()->isPlaying());
}

}  // namespace
}  // namespace kesh::test
