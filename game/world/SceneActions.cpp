/*
 * Runs the scene actions that authored data strings together: each RunningLogic calls InvokeBound,
 * does its one piece of work and reports the end through RunOver. Most end in the same call, while
 * GameModeAction, SpinePlayAction and TweenAction can hold RunOver back until a callback arrives.
 * Game services are looked up through WorldServices at the moment of use, and when one is absent
 * its work is skipped but the action still ends, so a sequence is not left waiting. The KESH_TYPE
 * blocks at the end expose the authored fields that steer all this.
 */
#include "game/world/SceneActions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/time/Routine.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/KeshTweener.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/DiaryCfg.h"
#include "game/world/GameStatusExtension.h"
#include "game/world/PropItemSaveManager.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void AchievementUnlockAction::RunningLogic() {
    InvokeBound();
    // Asks first, so an achievement unlocked earlier is not unlocked again when the action is
    // repeated.
    if (IAchievements* achievements = WorldServices::Achievements())
        if (!achievements->IsAchievementUnlocked(id)) achievements->UnlockAchievement(id);
    RunOver();
}

// Changes the alpha alone and leaves the skeleton's red, green and blue as they are. Does nothing
// while the object or its skeleton is absent.
void AlphaAction::Hide() {
    if (!worldSkeleton) return;
    if (skeleton::Skeleton* skeleton = worldSkeleton->skeleton()) skeleton->color.a = 0;
}

void AlphaAction::RunningLogic() {
    InvokeBound();
    Hide();
    RunOver();
}

// Repeats the hiding on each update, so an alpha raised by something else goes back to 0. It does
// not depend on RunningLogic having been called.
void AlphaAction::Update() { Hide(); }

void GameModeAction::RunningLogic() {
    InvokeBound();
    // The switch may call back at once (no curtain) or later; a destroyed action is not called.
    Ptr<GameModeAction> self(this);
    // Holds the guarded pointer instead of a bare this, since the callback may outlive the action.
    auto done = [self] {
        if (self) self->RunOver();
    };
    // storyModel wins when both flags are set; playModel is then not looked at.
    if (storyModel) {
        // The closing is put off by three frames and captures nothing, so it does not depend on
        // this action still existing.
        if (!ui) Scheduler::DelayFrames(3, nullptr, [] { GUIControl::CloseAllWindows(); });
        VellicorGameManager::InStoryModel(waitForTween ? std::function<void()>(done) : nullptr);
    } else if (playModel) {
        VellicorGameManager::InPlayModel(waitForTween ? std::function<void()>(done) : nullptr);
    }
    // Covers the cases in which no callback will end the action: waiting is off, or neither mode
    // was chosen. With waitForTween and a mode set, done calls RunOver instead, and the action
    // ends once either way.
    if (!waitForTween || (!storyModel && !playModel)) RunOver();
}

void GlobalDataSetAction::RunningLogic() {
    InvokeBound();
    Keshgame::SaveDataManager::Global().SetInt(id, value);
    RunOver();
}

void LayerAction::RunningLogic() {
    InvokeBound();
    // A missing target and a target without a Renderer both leave renderer null, and the action
    // just ends. Layer name and order are switched separately, so one can change while the other
    // keeps its value.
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
    // An entry lacking its target or its parent is passed over, and the rest are still applied.
    for (const SetPanetSceneObjs& entry : setPanetSceneObjs)
        if (entry.target && entry.parent) entry.target->SetParent(entry.parent.get(), true);
    RunOver();
}

void PositionAction::RunningLogic() {
    InvokeBound();
    // Takes over the position once, at the time of the run; the target does not follow moveTo
    // afterwards.
    if (target && moveTo) target->SetPosition(moveTo->position());
    RunOver();
}

void PropItemAction::RunningLogic() {
    InvokeBound();
    auto& props = PropItemSaveManager::Instance();
    // Clear, add and use are independent flags handled in this fixed order. With addPropItem and
    // isUse set and no window, the item goes in unused and is marked used within the same run.
    if (isClear) props.ClearPropItem(propItemId);
    if (addPropItem) {
        // With isShowWindow the item is not added here; the window is opened with its id instead.
        // UsePropItem below then has an effect only if the item is owned by that time.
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
    // The gender is not authored on the action but looked up from the diary id.
    DiarySaveManager::Instance().AddDiary(diaryId, tipId, DiaryCfg::GetGender(diaryId), diaryType);
    RunOver();
}

void SetStatusAction::RunningLogic() {
    InvokeBound();
    // A listener may destroy this action; the writes go on from a copy.
    const std::vector<StatusParam> list = statusParams;
    Ptr<SetStatusAction> self(this);
    // Writes go out in list order, so listeners see the earlier entries applied before the later
    // ones.
    for (const StatusParam& param : list) GameStatusExtension::SetStatus(param);
    if (self) RunOver();
}

// The entity is built once from the target set at this point. Without a target it stays null, and
// later runs end without changing a skin.
void SpineChangeSkinAction::Awake() {
    BaseAction::Awake();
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

// Ends every run that was waiting: two runs started before the animation completes leave runAction
// at 2, and RunOver is called twice. The count is zeroed before the loop, so a run started from
// inside RunOver is counted afresh, and the guarded pointer stops the loop if RunOver destroys the
// action.
void SpinePlayAction::Completed() {
    if (clearTrackOnEnd && _spineEntity) _spineEntity->ClearTrack(track);
    const int runs = runAction;
    runAction = 0;
    Ptr<SpinePlayAction> self(this);
    for (int i = 0; i < runs && self; ++i) RunOver();
}

void SpinePlayAction::RunningLogic() {
    InvokeBound();
    ++runAction;
    // With nothing to animate no completion would ever come, so the action ends at once. The
    // return also skips the sound below.
    if (!_spineEntity || !_spineEntity->Controller()) {
        runAction = 0;
        RunOver();
        return;
    }
    // Without mixing, the default mix of 0 removes the blend from the previous animation, and it
    // has to be set before SetAnimation to count for this change.
    if (!useMix) {
        _spineEntity->SetDefaultMix(0);
        _spineEntity->GotoAndPlayFrame(0);
    }
    if (waitUntilFinish) {
        // Looping is passed as false whatever isLoop says, because the end of the animation is
        // what ends the action.
        _spineEntity->SetAnimation(track, animationName, false, SpineCompleteCallback(this, "complete", [this] { Completed(); }));
    } else {
        Ptr<SpinePlayAction> self(this);
        // Decided now and captured, so later changes to the fields do not alter it. A looping
        // animation is not cleared, as it completes at the end of each round.
        const bool clear = !isLoop && clearTrackOnEnd;
        _spineEntity->SetAnimation(track, animationName, isLoop, SpineCompleteCallback(this, "complete", [self, clear] {
                                       if (self && clear && self->_spineEntity) self->_spineEntity->ClearTrack(self->track);
                                   }));
        // Comes after SetAnimation so that the jump applies to the new animation and not to the
        // one it replaced.
        if (playEnd) _spineEntity->GotoAndPlayPercent(0.95f);
        runAction = 0;
        RunOver();
    }
    if (!audioId.empty()) {
        // The delayed callback gets its own copy of the id and does not touch the action when it
        // fires.
        const std::string id = audioId;
        Scheduler::Delay(delay, nullptr, [id] { AudioSystem::PlayAudioWith(id); });
    }
}

void SurveyAction::RunningLogic() {
    InvokeBound();
    // Opening and closing are separate flags, not a choice: with both set, the open request goes
    // first and the close follows in the same run.
    if (isOpen)
        if (IWindowOpener* windows = WorldServices::Windows()) windows->ShowSurvery(surveyID, transform(), isUI, playAudio);
    if (isClose) GUIControl::CloseWindow(ScreenName::Survey);
    RunOver();
}

void TweenAction::RunningLogic() {
    InvokeBound();
    if (!tweener) {
        RunOver();
        return;
    }
    // The callback is attached before Play, so a tween that finishes immediately still ends the
    // action.
    if (waitUntilFinish) tweener->AddOnFinished(TweenCallback(this, &TweenAction::RunOver), true);
    tweener->Play();
    if (!waitUntilFinish) RunOver();
}

void WindowAction::RunningLogic() {
    InvokeBound();
    // Closes the named window if there is one; this action does not open windows.
    if (GUIControl::GetWindow(screenName)) GUIControl::CloseWindow(screenName);
    RunOver();
}

void YearAction::RunningLogic() {
    InvokeBound();
    // The three unlocks are independent and run in this order; yearId is read for the last of them
    // only.
    if (ISceneTool* tool = WorldServices::SceneTool()) {
        if (unlockNextYear) tool->UnlockNextYear();
        if (unlockLastYear) tool->UnlockLastYear();
        if (unlockYear) tool->UnlockYear(yearId);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

// These blocks stand outside the namespace, and the using directive above lets the member pointers
// be written unqualified. The string is given separately from the member, so renaming a member
// does not rename its field.
KESH_TYPE(kesh::world::AchievementUnlockAction) { t.Field("id", &AchievementUnlockAction::id); }
KESH_TYPE(kesh::world::AlphaAction) { t.Field("worldSkeleton", &AlphaAction::worldSkeleton); }
KESH_TYPE(kesh::world::GameModeAction) {
    t.Field("ui", &GameModeAction::ui);
    t.Field("storyModel", &GameModeAction::storyModel);
    t.Field("playModel", &GameModeAction::playModel);
    t.Field("waitForTween", &GameModeAction::waitForTween);
}
KESH_TYPE(kesh::world::GlobalDataSetAction) {
    t.Field("id", &GlobalDataSetAction::id);
    t.Field("value", &GlobalDataSetAction::value);
}
KESH_TYPE(kesh::world::HintAction) { t.Field("test", &HintAction::test); }
KESH_TYPE(kesh::world::LayerAction) {
    t.Field("target", &LayerAction::target);
    t.Field("isSetLayer", &LayerAction::isSetLayer);
    t.Field("isSetOrder", &LayerAction::isSetOrder);
    t.Field("layerName", &LayerAction::layerName);
    t.Field("orderIndex", &LayerAction::orderIndex);
}
KESH_TYPE(kesh::world::LevelAction) {
    t.Field("nextSceneName", &LevelAction::nextSceneName);
    t.Field("nextChapterName", &LevelAction::nextChapterName);
}
KESH_TYPE(kesh::world::LogAction) { t.Field("logInfo", &LogAction::logInfo); }
KESH_TYPE(kesh::world::MiniGameAction) {
    t.Field("miniGameID", &MiniGameAction::miniGameID);
    t.Field("target", &MiniGameAction::target);
    t.Field("isUI", &MiniGameAction::isUI);
    t.Field("playAudio", &MiniGameAction::playAudio);
}
KESH_TYPE(kesh::world::MiniGameUnlockMotionAction) { t.Field("propItemId", &MiniGameUnlockMotionAction::propItemId); }
KESH_TYPE(kesh::world::SetPanetSceneObjs) {
    t.Field("target", &SetPanetSceneObjs::target);
    t.Field("parent", &SetPanetSceneObjs::parent);
}
KESH_TYPE(kesh::world::ParentAction) { t.Field("setPanetSceneObjs", &ParentAction::setPanetSceneObjs); }
KESH_TYPE(kesh::world::PositionAction) {
    t.Field("target", &PositionAction::target);
    t.Field("moveTo", &PositionAction::moveTo);
}
KESH_TYPE(kesh::world::PropItemAction) {
    t.Field("propItemId", &PropItemAction::propItemId);
    t.Field("isClear", &PropItemAction::isClear);
    t.Field("isUse", &PropItemAction::isUse);
    t.Field("addPropItem", &PropItemAction::addPropItem);
    t.Field("isShowWindow", &PropItemAction::isShowWindow);
}
KESH_TYPE(kesh::world::ScriptAction) {
    t.Field("targetBehaviour", &ScriptAction::targetBehaviour);
    t.Field("isActive", &ScriptAction::isActive);
}
KESH_TYPE(kesh::world::ScrollAction) { t.Field("canAutoDown", &ScrollAction::canAutoDown); }
KESH_TYPE(kesh::world::SetDiaryAction) {
    t.Field("diaryId", &SetDiaryAction::diaryId);
    t.Field("diaryType", &SetDiaryAction::diaryType);
    t.Field("tipId", &SetDiaryAction::tipId);
}
KESH_TYPE(kesh::world::SetStatusAction) { t.Field("statusParams", &SetStatusAction::statusParams); }
KESH_TYPE(kesh::world::SpineChangeSkinAction) {
    t.Field("target", &SpineChangeSkinAction::target);
    t.Field("skinName", &SpineChangeSkinAction::skinName);
}
// _spineEntity and runAction are left out on purpose of the data: one is built in Awake, the other
// counts runs in progress, and neither is authored.
KESH_TYPE(kesh::world::SpinePlayAction) {
    t.Field("target", &SpinePlayAction::target);
    t.Field("animationName", &SpinePlayAction::animationName);
    t.Field("isLoop", &SpinePlayAction::isLoop);
    t.Field("playEnd", &SpinePlayAction::playEnd);
    t.Field("useMix", &SpinePlayAction::useMix);
    t.Field("track", &SpinePlayAction::track);
    t.Field("clearTrackOnEnd", &SpinePlayAction::clearTrackOnEnd);
    t.Field("audioId", &SpinePlayAction::audioId);
    t.Field("delay", &SpinePlayAction::delay);
}
KESH_TYPE(kesh::world::SurveyAction) {
    t.Field("surveyID", &SurveyAction::surveyID);
    t.Field("isUI", &SurveyAction::isUI);
    t.Field("isOpen", &SurveyAction::isOpen);
    t.Field("isClose", &SurveyAction::isClose);
    t.Field("playAudio", &SurveyAction::playAudio);
}
KESH_TYPE(kesh::world::TweenAction) { t.Field("tweener", &TweenAction::tweener); }
KESH_TYPE(kesh::world::WindowAction) { t.Field("screenName", &WindowAction::screenName); }
KESH_TYPE(kesh::world::YearAction) {
    t.Field("unlockYear", &YearAction::unlockYear);
    t.Field("yearId", &YearAction::yearId);
    t.Field("unlockNextYear", &YearAction::unlockNextYear);
    t.Field("unlockLastYear", &YearAction::unlockLastYear);
}
