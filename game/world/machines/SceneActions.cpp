/*
 * The steps of a sequence that reach outside it: services, saved data, windows, skeletons, tweens
 * and the placing of objects. RunningLogic calls the bound callbacks first, then does its work,
 * then runs over, which is what lets a waiting sequence go on; a missing service or target
 * therefore skips the work but not the run-over. The game mode, spine and tween actions can
 * instead run over later, from a completion callback. Work that may outlive or destroy its action
 * holds a Ptr to it or copies what it needs. The spine actions depend on Awake having built their
 * entity.
 */
#include "game/world/machines/SceneActions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/time/Routine.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/components/KeshTweener.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void AchievementUnlockAction::RunningLogic() {
    InvokeBound();
    if (IAchievements* achievements = WorldServices::Achievements())
        if (!achievements->IsAchievementUnlocked(id)) achievements->UnlockAchievement(id);
    RunOver();
}

void AlphaAction::Hide() {
    if (!worldSkeleton) return;
    if (skeleton::Skeleton* skeleton = worldSkeleton->skeleton()) skeleton->color.a = 0;
}

void AlphaAction::RunningLogic() {
    InvokeBound();
    Hide();
    RunOver();
}

// Hides on each update, whether or not the action has run, so an alpha set by something else in
// between is overwritten again.
void AlphaAction::Update() { Hide(); }

void GameModeAction::RunningLogic() {
    InvokeBound();
    // The switch may call back at once (no curtain) or later; a destroyed action is not called.
    Ptr<GameModeAction> self(this);
    auto done = [self] {
        if (self) self->RunOver();
    };
    // Without a game mode bound the switch counts as done at once.
    IGameModeGate* gates = WorldServices::Gates();
    // Left empty when the action does not wait; the run-over then comes from the end of this
    // method instead of from the callback.
    std::function<void()> then = waitForTween ? std::function<void()>(done) : nullptr;
    // Story wins when both modes are set.
    if (storyModel) {
        // The delayed call captures nothing of the action, so it does not matter whether the
        // action still exists by then.
        if (!ui) Scheduler::DelayFrames(3, nullptr, [] { GUIControl::CloseAllWindows(); });
        if (gates)
            gates->InStoryModel(std::move(then));
        else if (then)
            then();
    } else if (playModel) {
        if (gates)
            gates->InPlayModel(std::move(then));
        else if (then)
            then();
    }
    // The counterpart of `then`, so that a run has one run-over. Waiting with neither mode set
    // asks for no switch, and no callback would come, so that case runs over here too.
    if (!waitForTween || (!storyModel && !playModel)) RunOver();
}

void GlobalDataSetAction::RunningLogic() {
    InvokeBound();
    Keshgame::SaveDataManager::Global().SetInt(id, value);
    RunOver();
}

void LayerAction::RunningLogic() {
    InvokeBound();
    // Layer and order are set independently; the one whose flag is off keeps the renderer's own
    // value.
    if (Renderer* renderer = target ? target->GetComponent<Renderer>() : nullptr) {
        if (isSetLayer) renderer->sortingLayerName = layerName;
        if (isSetOrder) renderer->sortingOrder = orderIndex;
    }
    RunOver();
}

void LevelAction::RunningLogic() {
    InvokeBound();
    if (ICoinFigure* coin = WorldServices::Coin()) coin->SetNextScene(nextSceneName, nextChapterName);
    RunOver();
}

void LogAction::RunningLogic() {
    InvokeBound();
    Debug::Log(logInfo);
    RunOver();
}

void MiniGameAction::RunningLogic() {
    InvokeBound();
    if (IWindowOpener* windows = WorldServices::Windows()) windows->ShowMiniGameWindow(miniGameID, target.get(), isUI, playAudio);
    RunOver();
}

void MiniGameUnlockMotionAction::RunningLogic() {
    InvokeBound();
    KeshEventCenter::PostEvent("OnMiniGameUnlock", propItemId);
    RunOver();
}

void ParentAction::RunningLogic() {
    InvokeBound();
    // An entry missing either end is skipped, so an empty parent leaves the target where it is
    // instead of moving it to the root.
    for (const SetPanetSceneObjs& entry : setPanetSceneObjs)
        if (entry.target && entry.parent) entry.target->SetParent(entry.parent.get(), true);
    RunOver();
}

void PositionAction::RunningLogic() {
    InvokeBound();
    // A single copy of the position: the target does not follow `moveTo` afterwards.
    if (target && moveTo) target->SetPosition(moveTo->position());
    RunOver();
}

void PropItemAction::RunningLogic() {
    InvokeBound();
    auto& props = PropItemSaveManager::Instance();
    // The order matters when flags are combined: with all three set and no window, the item is
    // cleared, added afresh and then used. With `isShowWindow` the item goes to the window and
    // AddPropItem is not called here.
    if (isClear) props.ClearPropItem(propItemId);
    if (addPropItem) {
        if (!isShowWindow)
            props.AddPropItem(propItemId);
        else if (IWindowOpener* windows = WorldServices::Windows())
            windows->ShowPropItemWindow(propItemId, nullptr, false);
    }
    if (isUse) props.UsePropItem(propItemId);
    RunOver();
}

void ScriptAction::RunningLogic() {
    InvokeBound();
    if (targetBehaviour) targetBehaviour->SetEnabled(isActive);
    RunOver();
}

void ScrollAction::RunningLogic() {
    InvokeBound();
    if (ILevelStrip* strip = WorldServices::Strip()) strip->SetCanAutoDown(canAutoDown);
    RunOver();
}

void SetDiaryAction::RunningLogic() {
    InvokeBound();
    DiarySaveManager::Instance().AddDiary(diaryId, tipId, DiaryCfg::GetGender(diaryId), diaryType);
    RunOver();
}

void SetStatusAction::RunningLogic() {
    InvokeBound();
    // A listener may destroy this action; the writes go on from a copy.
    const std::vector<StatusParam> list = statusParams;
    Ptr<SetStatusAction> self(this);
    for (const StatusParam& param : list) GameStatusExtension::SetStatus(param);
    // If a write destroyed the action, its members are gone and it must not be run over.
    if (self) RunOver();
}

void SpineChangeSkinAction::Awake() {
    BaseAction::Awake();
    // The target is read once, at wake; without one the entity stays null and the action merely
    // runs over.
    if (target) _spineEntity = std::make_unique<SpineEntity>(target.get());
}

void SpineChangeSkinAction::RunningLogic() {
    InvokeBound();
    if (_spineEntity) _spineEntity->ChangeSkin(skinName);
    RunOver();
}

void SpinePlayAction::Awake() {
    BaseAction::Awake();
    if (target) _spineEntity = std::make_unique<SpineEntity>(target.get());
}

void SpinePlayAction::Completed() {
    if (clearTrackOnEnd && _spineEntity) _spineEntity->ClearTrack(track);
    // runAction counts runs still waiting for the animation. Two executions before one completion
    // make it 2, and both are owed a run-over, or one sequence would stop. It is cleared before
    // the loop so that a run started from inside it is not lost, and `self` ends the loop if a
    // run-over destroys the action.
    const int runs = runAction;
    runAction = 0;
    Ptr<SpinePlayAction> self(this);
    for (int i = 0; i < runs && self; ++i) RunOver();
}

void SpinePlayAction::RunningLogic() {
    InvokeBound();
    ++runAction;
    // Nothing can play, so no completion would arrive: the action runs over now and its sound is
    // skipped as well.
    if (!_spineEntity || !_spineEntity->Controller()) {
        runAction = 0;
        RunOver();
        return;
    }
    // Without mixing, the new animation starts with no blend from the previous one.
    if (!useMix) {
        _spineEntity->SetDefaultMix(0);
        _spineEntity->GotoAndPlayFrame(0);
    }
    if (waitUntilFinish) {
        // `isLoop` and `playEnd` are ignored when waiting: the animation plays once, and its
        // completion runs the action over.
        _spineEntity->SetAnimation(track, animationName, false, SpineCompleteCallback(this, "complete", [this] { Completed(); }));
    } else {
        Ptr<SpinePlayAction> self(this);
        // A loop completes on each pass, so clearing the track then would cut it off after the
        // first one.
        const bool clear = !isLoop && clearTrackOnEnd;
        _spineEntity->SetAnimation(track, animationName, isLoop, SpineCompleteCallback(this, "complete", [self, clear] {
                                       if (self && clear && self->_spineEntity) self->_spineEntity->ClearTrack(self->track);
                                   }));
        if (playEnd) _spineEntity->GotoAndPlayPercent(0.95f);
        // This run is handed over right here, so it must not be left in the count for Completed.
        runAction = 0;
        RunOver();
    }
    if (!audioId.empty()) {
        // The id is copied because the sound may start after the action is gone. The delay counts
        // from the start of the run, not from the end of the animation.
        const std::string id = audioId;
        Scheduler::Delay(delay, nullptr, [id] { AudioSystem::PlayAudioWith(id); });
    }
}

void SurveyAction::RunningLogic() {
    InvokeBound();
    if (isOpen)
        if (IWindowOpener* windows = WorldServices::Windows()) windows->ShowSurvery(surveyID, transform(), isUI, playAudio);
    // Independent of `isOpen`: with both set, the close request follows the opening.
    if (isClose) GUIControl::CloseWindow(ScreenName::Survey);
    RunOver();
}

void TweenAction::RunningLogic() {
    InvokeBound();
    if (!tweener) {
        RunOver();
        return;
    }
    // Added before Play, so that a tween which finishes at once still runs the action over.
    if (waitUntilFinish) tweener->AddOnFinished(TweenCallback(this, &TweenAction::RunOver), true);
    tweener->Play();
    if (!waitUntilFinish) RunOver();
}

void WindowAction::RunningLogic() {
    InvokeBound();
    // The action only closes: a window that is not there is left alone, and none is opened.
    if (GUIControl::GetWindow(screenName)) GUIControl::CloseWindow(screenName);
    RunOver();
}

void YearAction::RunningLogic() {
    InvokeBound();
    if (ISceneTool* tool = WorldServices::SceneTool()) {
        // The flags are independent, so one action can unlock several years; `yearId` matters only
        // to the last of them.
        if (unlockNextYear) tool->UnlockNextYear();
        if (unlockLastYear) tool->UnlockLastYear();
        if (unlockYear) tool->UnlockYear(yearId);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::AchievementUnlockAction) { KESH_FIELDS(AchievementUnlockAction, id); }
KESH_TYPE(kesh::world::AlphaAction) { KESH_FIELDS(AlphaAction, worldSkeleton); }
KESH_TYPE(kesh::world::GameModeAction) { KESH_FIELDS(GameModeAction, ui, storyModel, playModel, waitForTween); }
KESH_TYPE(kesh::world::GlobalDataSetAction) { KESH_FIELDS(GlobalDataSetAction, id, value); }
KESH_TYPE(kesh::world::HintAction) { KESH_FIELDS(HintAction, test); }
KESH_TYPE(kesh::world::LayerAction) { KESH_FIELDS(LayerAction, target, isSetLayer, isSetOrder, layerName, orderIndex); }
KESH_TYPE(kesh::world::LevelAction) { KESH_FIELDS(LevelAction, nextSceneName, nextChapterName); }
KESH_TYPE(kesh::world::LogAction) { KESH_FIELDS(LogAction, logInfo); }
KESH_TYPE(kesh::world::MiniGameAction) { KESH_FIELDS(MiniGameAction, miniGameID, target, isUI, playAudio); }
KESH_TYPE(kesh::world::MiniGameUnlockMotionAction) { KESH_FIELDS(MiniGameUnlockMotionAction, propItemId); }
KESH_TYPE(kesh::world::SetPanetSceneObjs) { KESH_FIELDS(SetPanetSceneObjs, target, parent); }
KESH_TYPE(kesh::world::ParentAction) { KESH_FIELDS(ParentAction, setPanetSceneObjs); }
KESH_TYPE(kesh::world::PositionAction) { KESH_FIELDS(PositionAction, target, moveTo); }
KESH_TYPE(kesh::world::PropItemAction) { KESH_FIELDS(PropItemAction, propItemId, isClear, isUse, addPropItem, isShowWindow); }
KESH_TYPE(kesh::world::ScriptAction) { KESH_FIELDS(ScriptAction, targetBehaviour, isActive); }
KESH_TYPE(kesh::world::ScrollAction) { KESH_FIELDS(ScrollAction, canAutoDown); }
KESH_TYPE(kesh::world::SetDiaryAction) { KESH_FIELDS(SetDiaryAction, diaryId, diaryType, tipId); }
KESH_TYPE(kesh::world::SetStatusAction) { KESH_FIELDS(SetStatusAction, statusParams); }
KESH_TYPE(kesh::world::SpineChangeSkinAction) { KESH_FIELDS(SpineChangeSkinAction, target, skinName); }
// The entity and the run count are run-time state and are not listed with the content fields.
KESH_TYPE(kesh::world::SpinePlayAction) {
    KESH_FIELDS(SpinePlayAction, target, animationName, isLoop, playEnd, useMix, track, clearTrackOnEnd, audioId, delay);
}
KESH_TYPE(kesh::world::SurveyAction) { KESH_FIELDS(SurveyAction, surveyID, isUI, isOpen, isClose, playAudio); }
KESH_TYPE(kesh::world::TweenAction) { KESH_FIELDS(TweenAction, tweener); }
KESH_TYPE(kesh::world::WindowAction) { KESH_FIELDS(WindowAction, screenName); }
KESH_TYPE(kesh::world::YearAction) { KESH_FIELDS(YearAction, unlockYear, yearId, unlockNextYear, unlockLastYear); }
