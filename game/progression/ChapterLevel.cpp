/*
 * Fades the rooms of a chapter scene in and out and keeps track of the year the player is in.
 * Previews set room strength directly by distance, whereas SetLevelToChange settles on one room,
 * fading it in and the others out. It first asks LevelChangeController to hold the new level,
 * which tells listeners when the level really changed. hasChange joins the two paths: a preview
 * sets it so that the next settling runs its fades even for the year already held. Chapter changes
 * take a separate way, by scene name through the boy and girl tables to a delayed load.
 */
#include "game/progression/ChapterLevel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/render/Light2D.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "framework/core/app/KeshManager.h"
#include "framework/media/audio/SceneAudioControl.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "framework/media/groups/Light2DGroup.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "game/world/WorldServices.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/views/SceneLights.h"

namespace kesh {

// ---- room fades ---------------------------------------------------------------------------------

void LevelContextController::SetFloat(float v) {
    if (renderGroup) renderGroup->SetAlpha(v);
    SetLightColor(v);
    ChangeAudioValue(v);
}

void LevelContextController::SetLightColor(float v) {
    if (light2DGroup) light2DGroup->SetIntensityLight(v);
    ChangeVolumeValue(v);
}

void LevelContextController::ChangeVolumeValue(float v) {
    for (const Ptr<Volume>& volume : volumes)
        if (volume) volume->weight = v;
}

void LevelContextController::ChangeAudioValue(float v) {
    for (const Ptr<BgAudioControl>& audio : audioControl)
        if (audio) audio->ScrollUpdateVolume(v);
}

// Leaves out the renderers, because during a fade their alpha is driven by the separate tween of
// BGChange.
void LevelContextController::SetGroupValue(float v) {
    ChangeVolumeValue(v);
    ChangeAudioValue(v);
    if (light2DGroup) light2DGroup->SetIntensityLight(v);
}

// Half a second from transparent white to opaque white. The fades in this class take their
// duration from tweenParam but start from the group's present alpha.
KeshGame::Tween::ColorTweenParam LevelContextController::DefaultTween() {
    KeshGame::Tween::ColorTweenParam param;
    param.duration = 0.5f;
    param.fromValue = Color{1, 1, 1, 0};
    param.toValue = Color{1, 1, 1, 1};
    return param;
}

void LevelContextController::BGChange(bool reverse, std::function<void()> callBack) {
    const float target = Target(reverse);
    // Starting from the present alpha lets a room previewed at 0.4 go on from 0.4 instead of
    // jumping.
    KeshTweener* tween = renderGroup ? KeshGame::Tween::ShortcutExtensions::TweenFade(renderGroup.get(), tweenParam.duration,
                                                                                       renderGroup->GroupAlpha(), target)
                                     : nullptr;
    // With no group or no tween the end state is set at once and the callback still runs, so
    // callers waiting for the end are not left hanging.
    if (!tween) {
        SetFloat(target);
        if (callBack) callBack();
        return;
    }
    tween->animationCurve = tweenParam.animationCurve;
    // Handlers already on the tweener are dropped, so they do not run at the end of this fade.
    tween->onFinished.Clear();
    if (callBack) tween->AddOnFinished(TweenCallback(this, "BGChange", [callBack] { callBack(); }), true);
}

// Runs two tweens side by side: BGChange fades the renderers and GroupChange moves lights, volumes
// and audio. The end of the first also writes the final value for the second, and only then runs
// the caller's callback, which may switch the room off.
void LevelContextController::TweenFloat(bool reverse, std::function<void()> callBack) {
    const float target = Target(reverse);
    Ptr<LevelContextController> self(this);
    // A room that goes inactive at the end stops its value tween a step short.
    BGChange(reverse, [self, target, callBack = std::move(callBack)] {
        if (self) self->SetGroupValue(target);
        if (callBack) callBack();
    });
    GroupChange(reverse);
}

void LevelContextController::GroupChange(bool reverse) {
    const float target = Target(reverse);
    // Without renderers there is no alpha to start from, so the values go straight to the target.
    if (!renderGroup) {
        SetGroupValue(target);
        return;
    }
    Ptr<LevelContextController> self(this);
    KeshGame::Tween::KeshTweenPro::To(
        gameObject(), tweenParam.duration, renderGroup->GroupAlpha(), target,
        [self](float v) {
            if (self) self->SetGroupValue(v);
        },
        KeshGame::Tween::TweenClassType::floatTween);
}

void LevelPrefabObject::OnStart() {
    // The object stays on when the scene is opened without the framework running.
    if (fakieObj && KeshManager::Inited()) fakieObj->SetActive(false);
}

// Shows the room as a preview: its gradual part is on, but the part for an entered room stays off
// until the player settles there.
void LevelPrefabObject::GradualChange(float v) {
    if (gradualObj) gradualObj->SetActive(true);
    if (enterObj) enterObj->SetActive(false);
    gameObject()->SetActive(true);
    if (controller) controller->SetFloat(v);
}

void LevelPrefabObject::ChangeLevel(bool isOn) {
    if (gradualObj) gradualObj->SetActive(isOn);
    if (enterObj) enterObj->SetActive(isOn);
    gameObject()->SetActive(isOn);
}

void LevelPrefabObject::GradualEnterLevel(std::function<void()> callBack) {
    // The room is switched on before its fade starts, so the tweens run on an active object.
    ChangeLevel(true);
    if (controller)
        controller->TweenFloat(false, std::move(callBack));
    else if (callBack)
        callBack();
}

void LevelPrefabObject::GradualExitLevel() {
    // The entered part goes off at once, while the gradual part stays visible until the fade out
    // has finished.
    if (enterObj) enterObj->SetActive(false);
    // A room that is already hidden has nothing to fade out.
    if (!gameObject()->activeSelf() || (gradualObj && !gradualObj->activeSelf()) || !controller) return;
    Ptr<LevelPrefabObject> self(this);
    controller->TweenFloat(true, [self] {
        if (self) self->ChangeLevel(false);
    });
}

// ---- the chapter scene --------------------------------------------------------------------------

namespace {

// The scene's name after "Level" (any case): the chapter id of a chapter scene.
std::string ChapterIdOf(const std::string& sceneName) {
    std::string lower = sceneName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t at = lower.find("level");
    // The lower-case copy serves the search alone and the cut is made in the original, so the id
    // keeps its case: "Level3A" gives "3A". A name without "level" gives an empty id.
    return at == std::string::npos ? std::string() : sceneName.substr(at + 5);
}

}  // namespace

void ChapterLevel::OnAwake() {
    LevelObject::OnAwake();
    if (!KeshManager::Inited()) return;  // opened on its own
    // Rooms start hidden, and a preview or SetLevelToChange switches on those needed.
    for (const Ptr<LevelPrefabObject>& room : levelData)
        if (room) room->gameObject()->SetActive(false);
    Run().currentChapterCtl = Ptr<ChapterLevel>(this);
    auto& levels = WindowsLevelManager::Instance();
    if (Scene* scene = gameObject()->scene()) levels.SaveChapter(ChapterIdOf(scene->name));
    // The coin figure is told only when the stored gender differs from this chapter's.
    if (LeveData* data = levels.Data(); data && data->gender != gender) {
        data->gender = gender;
        if (ICoinFigure* coin = WorldServices::Coin()) coin->GenderChanged(gender);
    }
}

// Finds a room by the exact name of its object. The first match wins, and an unknown name gives
// null, which callers must check.
LevelPrefabObject* ChapterLevel::Room(const std::string& levelName) const {
    for (const Ptr<LevelPrefabObject>& room : levelData)
        if (room && room->gameObject()->name == levelName) return room.get();
    return nullptr;
}

bool ChapterLevel::SetLevelToChange(const LevelVO& levelVO) {
    // Runs on the first call alone. The other rooms drop to zero entirely, while the room being
    // entered loses just its lights and volumes, so its picture and sound are left as they were.
    if (!isColorOut) {
        isColorOut = true;
        for (const Ptr<LevelPrefabObject>& room : levelData) {
            if (!room || !room->controller) continue;
            if (room->gameObject()->name == levelVO.levelName)
                room->controller->SetLightColor(0);
            else
                room->controller->SetFloat(0);
        }
    }
    LevelChangeController* keeper = LevelChangeController::instance();
    bool changed = keeper && keeper->SetCurrentLevel(levelVO);
    // Staying in the held year needs no fades unless a preview has altered the rooms since. In
    // that case the rooms are faded back into order, yet the result is still false because the
    // level did not change.
    if (!changed && !hasChange) return false;
    hasChange = false;
    std::vector<Ptr<LevelPrefabObject>> rooms = levelData;  // a fade's callback may change the list
    for (const Ptr<LevelPrefabObject>& room : rooms) {
        if (!room) continue;
        if (room->gameObject()->name == levelVO.levelName)
            room->GradualEnterLevel();
        else
            room->GradualExitLevel();
    }
    return changed;
}

bool ChapterLevel::EnterYear(int index) {
    auto& levels = WindowsLevelManager::Instance();
    std::optional<std::string> id = levels.SaveChapter();
    std::shared_ptr<const ChapterVO> chapter = id ? WindowsLevelManager::AnalysisChapter(*id, gender) : nullptr;
    if (!chapter || index < 0) return false;
    for (const LevelVO& level : chapter->levelVO) {
        // Locked years are skipped without using up the index: if the second of four years is
        // locked, index 1 enters the third.
        if (!level.IsUnlock && !levels.IsUnlock(gender, level.year)) continue;
        // The index counts down over open years and the year that meets 0 is entered. The result
        // is that of SetLevelToChange, so false can also mean the year was already held.
        if (index-- == 0) return SetLevelToChange(level);
    }
    return false;
}

// Goes by the level's name and does not test the unlock state, unlike EnterYear.
bool ChapterLevel::EnterYearNamed(const std::string& levelName) {
    std::optional<std::string> id = WindowsLevelManager::Instance().SaveChapter();
    std::shared_ptr<const ChapterVO> chapter = id ? WindowsLevelManager::AnalysisChapter(*id, gender) : nullptr;
    if (!chapter) return false;
    for (const LevelVO& level : chapter->levelVO)
        if (level.levelName == levelName) return SetLevelToChange(level);
    return false;
}

// Turns a distance into a room strength, full up to appearDis and falling in a straight line
// towards disappearDis. With 2 and 10 for these, a distance of 4 gives (4 - 10) / (2 - 10) = 0.75.
// From disappearDis on there is no value, which tells LevelFrameChange to leave the room as it is.
std::optional<float> ChapterLevel::Weight(float d) {
    if (d <= appearDis) return 1.0f;
    if (d >= disappearDis) return std::nullopt;
    if (appearDis == disappearDis) return 0.0f;
    return std::clamp((d - disappearDis) / (appearDis - disappearDis), 0.0f, 1.0f);
}

bool ChapterLevel::LevelFrameChange(const Preview& pair) {
    if (!pair || pair->first.empty()) return false;
    LevelPrefabObject* room = Room(pair->first);
    if (!room) return false;
    if (std::optional<float> weight = Weight(pair->second)) room->GradualChange(*weight);
    // True means the room was found, even when it was too far away for its strength to be touched.
    return true;
}

void ChapterLevel::SetLevelsChange(const Preview& last, const Preview& next) {
    // Two separate tests, so that both rooms are updated; joining them with || would skip the
    // second once the first succeeded.
    if (LevelFrameChange(last)) hasChange = true;
    if (LevelFrameChange(next)) hasChange = true;
    GlobalLightColorChange(last, next);
}

// Blends the global light between the main light colours of two rooms. If a room, a light or the
// global light is absent, the present colour stays.
void ChapterLevel::GlobalLightColorChange(const Preview& last, const Preview& next) {
    if (!last || !next || last->first.empty() || next->first.empty()) return;
    LevelPrefabObject* from = Room(last->first);
    LevelPrefabObject* to = Room(next->first);
    GlobalLightSingle* global = GlobalLightSingle::Existing();
    if (!from || !to || !global || !global->globalLight) return;
    auto colourOf = [](LevelPrefabObject* room) -> std::optional<Color> {
        if (!room->mainLight || !room->mainLight->light2D) return std::nullopt;
        return room->mainLight->light2D->color;
    };
    std::optional<Color> a = colourOf(from), b = colourOf(to);
    if (!a || !b) return;
    // Past the disappearing distance the weight formula reads 0.
    const float t = Weight(next->second).value_or(0.0f);
    // The next room's strength is the share of its colour: 0.25 gives three quarters of the last
    // room's colour and one quarter of the next.
    global->globalLight->color = *a + (*b - *a) * t;
}

// ---- the keeper of the current year -------------------------------------------------------------

void LevelChangeController::Init() { DontDestroyOnLoad(gameObject()); }

// Makes a level the held one and reports the move. A level already held returns false and raises
// no event, so listeners do not react to a year the player is still in.
bool LevelChangeController::SetCurrentLevel(const LevelVO& newLevel) {
    PlayerData& player = PlayerData::Instance();
    if (player.IsHeldLevel(newLevel)) return false;
    // The old name is copied before HoldLevel replaces the level it is read from.
    std::string oldName = player.levelVo.levelName;
    std::string newName = newLevel.levelName;
    player.HoldLevel(newLevel);
    // Both events come after the hold, so a listener that asks for the player's level gets the new
    // one.
    onLevelChanged.Invoke(oldName, newName);
    // The rooms' year triggers.
    world::LevelChangeSeam::onLevelChanged().Invoke(oldName, newName);
    return true;
}

// Looks in the boy table first and in the girl table next, so a name present in both counts as
// boy. nextGender tells the caller which table matched; after a failure it is left at girl and
// means nothing.
bool LevelChangeController::ChangeChapterSceneByName(const std::string& sceneName, Gender& nextGender) {
    nextGender = Gender::boy;
    if (auto vo = ChapterBoyCfg::Instance().GetData(sceneName)) {
        ChangeScene(*vo);
        return true;
    }
    nextGender = Gender::girl;
    if (auto vo = ChapterGirlCfg::Instance().GetData(sceneName)) {
        ChangeScene(*vo);
        return true;
    }
    Debug::LogError(std::string("girl") + "没有" + sceneName + "场景！检查关卡id");
    // The caller faded to dark for a load that will not come: show the screen again.
    if (KeshManager* root = KeshManager::Current(); root && root->IsCameraFadeDark()) root->DarkToLight(0.2f);
    return false;
}

void LevelChangeController::ChangeScene(const ChapterVO& vo) {
    // The load runs later, when the caller's entry may be gone, so the callback carries its own
    // copy.
    ChapterVO chapter = vo;
    Scheduler::Delay(chapterLoadDelay, Ptr<Object>(this), [chapter] {
        // The manager is looked up when the delay ends, and without one the load is dropped.
        if (KeshManager* root = KeshManager::Current()) root->GotoLevel(chapter.id, chapter);
    });
}

}  // namespace kesh

KESH_TYPE(kesh::LevelContextController) {
    KESH_FIELDS(kesh::LevelContextController, renderGroup, light2DGroup, volumes, audioControl, tweenParam);
}

KESH_TYPE(kesh::LevelPrefabObject) {
    KESH_FIELDS(kesh::LevelPrefabObject, fakieObj, controller, mainLight, gradualObj, enterObj);
    t.Method("EnterLevel", &kesh::LevelPrefabObject::EnterLevel).Method("ExitLevel", &kesh::LevelPrefabObject::ExitLevel);
}

KESH_TYPE(kesh::ChapterLevel) {
    KESH_FIELDS(kesh::ChapterLevel, gender, levelData);
    t.Method("EnterYear", &kesh::ChapterLevel::EnterYear).Method("EnterYearNamed", &kesh::ChapterLevel::EnterYearNamed);
}

KESH_TYPE(kesh::LevelChangeController) {}
