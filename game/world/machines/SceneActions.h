#pragma once
// The actions on game logic: each calls its bound callbacks, does its work and runs over, at once
// unless noted. Actions whose target belongs to a later part of the game (achievements, coin
// figure, level strip, window opener, year unlocks) reach it through WorldServices and skip the
// step while nothing is bound.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/core/screens/ScreenName.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/BaseAction.h"
#include "game/world/status/DiarySaveManager.h"

namespace kesh {
class KeshTweener;
}

namespace kesh::world {

class AchievementUnlockAction : public BaseAction {
    KESH_OBJECT(AchievementUnlockAction, BaseAction)
public:
    std::string id;
    void RunningLogic() override;
};

// Keeps a world skeleton invisible: alpha 0 when run and on every frame while enabled.
class AlphaAction : public BaseAction {
    KESH_OBJECT(AlphaAction, BaseAction)
public:
    Ptr<WorldSkeleton> worldSkeleton;
    void RunningLogic() override;
    void Update() override;

private:
    void Hide();
};

// Switches to story mode (closing every window three frames later unless `ui`) or to play mode;
// with `waitForTween` it runs over when the curtain has moved.
class GameModeAction : public BaseAction {
    KESH_OBJECT(GameModeAction, BaseAction)
public:
    bool ui = false, storyModel = false, playModel = false, waitForTween = false;
    void RunningLogic() override;
};

class GlobalDataSetAction : public BaseAction {
    KESH_OBJECT(GlobalDataSetAction, BaseAction)
public:
    std::string id;
    int value = 0;
    void RunningLogic() override;
};

// Keeps the base work: it never runs over, so a sequence waiting for it stops here.
class HintAction : public BaseAction {
    KESH_OBJECT(HintAction, BaseAction)
public:
    std::string test;
};

class LayerAction : public BaseAction {
    KESH_OBJECT(LayerAction, BaseAction)
public:
    Ptr<Transform> target;
    bool isSetLayer = false, isSetOrder = false;
    std::string layerName;
    int orderIndex = 0;
    void RunningLogic() override;
};

class LevelAction : public BaseAction {
    KESH_OBJECT(LevelAction, BaseAction)
public:
    std::string nextSceneName, nextChapterName;
    void RunningLogic() override;
};

class LogAction : public BaseAction {
    KESH_OBJECT(LogAction, BaseAction)
public:
    std::string logInfo;
    void RunningLogic() override;
};

class MiniGameAction : public BaseAction {
    KESH_OBJECT(MiniGameAction, BaseAction)
public:
    std::string miniGameID;
    Ptr<Transform> target;
    bool isUI = false, playAudio = true;
    void RunningLogic() override;
};

class MiniGameUnlockMotionAction : public BaseAction {
    KESH_OBJECT(MiniGameUnlockMotionAction, BaseAction)
public:
    std::string propItemId;
    void RunningLogic() override;
};

class SetPanetSceneObjs : public Record {
    KESH_OBJECT(SetPanetSceneObjs, Record)
public:
    Ptr<Transform> target, parent;
};

class ParentAction : public BaseAction {
    KESH_OBJECT(ParentAction, BaseAction)
public:
    std::vector<SetPanetSceneObjs> setPanetSceneObjs;
    void RunningLogic() override;
};

class PositionAction : public BaseAction {
    KESH_OBJECT(PositionAction, BaseAction)
public:
    Ptr<Transform> target, moveTo;
    void RunningLogic() override;
};

class PropItemAction : public BaseAction {
    KESH_OBJECT(PropItemAction, BaseAction)
public:
    std::string propItemId;
    bool isClear = false, isUse = false, addPropItem = false, isShowWindow = false;
    void RunningLogic() override;
};

class ScriptAction : public BaseAction {
    KESH_OBJECT(ScriptAction, BaseAction)
public:
    Ptr<Behaviour> targetBehaviour;
    bool isActive = false;
    void RunningLogic() override;
};

class ScrollAction : public BaseAction {
    KESH_OBJECT(ScrollAction, BaseAction)
public:
    bool canAutoDown = false;
    void RunningLogic() override;
};

class SetDiaryAction : public BaseAction {
    KESH_OBJECT(SetDiaryAction, BaseAction)
public:
    std::string diaryId;
    DiaryType diaryType = DiaryType::Tip;
    std::string tipId;
    void RunningLogic() override;
};

class SetStatusAction : public BaseAction {
    KESH_OBJECT(SetStatusAction, BaseAction)
public:
    std::vector<StatusParam> statusParams;
    void RunningLogic() override;
};

class SpineChangeSkinAction : public BaseAction {
    KESH_OBJECT(SpineChangeSkinAction, BaseAction)
public:
    Ptr<Transform> target;
    std::string skinName;
    void Awake() override;
    void RunningLogic() override;

private:
    std::unique_ptr<SpineEntity> _spineEntity;
};

// Plays an animation, optionally with a sound after `delay` s. Waiting until finish, it runs over
// when the animation completes (every run started before then at once); otherwise right away.
class SpinePlayAction : public BaseAction {
    KESH_OBJECT(SpinePlayAction, BaseAction)
public:
    Ptr<Transform> target;
    std::string animationName;
    bool isLoop = false, playEnd = false, useMix = false;
    int track = 0;
    bool clearTrackOnEnd = false;
    std::string audioId;
    float delay = 0;

    void Awake() override;
    void RunningLogic() override;
    // Pending run-overs of runs whose animation has not completed yet.
    int PendingRuns() const { return runAction; }

private:
    void Completed();
    std::unique_ptr<SpineEntity> _spineEntity;
    int runAction = 0;
};

class SurveyAction : public BaseAction {
    KESH_OBJECT(SurveyAction, BaseAction)
public:
    std::string surveyID;
    bool isUI = false, isOpen = false, isClose = false, playAudio = true;
    void RunningLogic() override;
};

// Plays a tweener; waiting until finish, it runs over when the tweener finishes.
class TweenAction : public BaseAction {
    KESH_OBJECT(TweenAction, BaseAction)
public:
    Ptr<KeshTweener> tweener;
    void RunningLogic() override;
};

// Closes a window (loading it first when it is not cached).
class WindowAction : public BaseAction {
    KESH_OBJECT(WindowAction, BaseAction)
public:
    ScreenName screenName = ScreenName::None;
    void RunningLogic() override;
};

class YearAction : public BaseAction {
    KESH_OBJECT(YearAction, BaseAction)
public:
    bool unlockYear = true;
    std::string yearId;
    bool unlockNextYear = false, unlockLastYear = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
