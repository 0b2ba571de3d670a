#pragma once
// The achievement pop-up: a banner that slides down for each newly unlocked achievement, one at a
// time, 4 s each, only while the player is in control, no window is open and no story scene has
// just started. AchievementListener turns SocialManager's unlocks into queued rows; rows wait in
// the queue while the gates are closed and are never dropped.

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/text/LocalizationLabel.h"
#include "game/progression/SocialManager.h"

namespace kesh {

class KeshScreen;

class AchievementListener {
public:
    // Listens to SocialManager's unlocks (once, however many listeners are made).
    void Init();
    // Queues the table row of the id on the pop-up; an id without a row shows nothing.
    static void OnAchievementUnlock(std::string id);
};

// The banner: hidden above its place, it slides down, wobbles, waits and slides back up.
class AchievementBar : public MonoBehaviour {
    KESH_OBJECT(AchievementBar, MonoBehaviour)
public:
    static constexpr float slideSeconds = 0.5f;
    // The whole motion; the banner routine holds each row as long.
    static constexpr float effectSeconds = 4.0f;

    // The transform that wobbles.
    Ptr<Transform> child;
    Ptr<LocalizationLabel> _label;
    Vector2 _showPos;
    Vector2 _hidePos;

    // Takes the authored place as the shown place and moves the banner to its hidden place.
    void SetPos();
    void SetLabel(const std::string& key);
    void PlayEffect();

private:
    RectTransform* Rect();
    Ptr<RectTransform> _rect;
};

class AchievementPop : public BaseObject {
    KESH_OBJECT(AchievementPop, BaseObject)
public:
    static constexpr const char* templatePath = "UI/AchievementPop";
    static constexpr float popUpDelay = 0.3f;
    static constexpr float afterScreenClosed = 0.5f;
    static constexpr float comicSeconds = 3.0f;

    // The layer the pop-up is made under; the root object's UI layer while unset.
    static Ptr<Transform>& frontLayer() { return Run().frontLayer; }

    Ptr<AchievementBar> _bar;
    // The sound of each banner.
    std::string audioId;

    // Queues the row, making the pop-up first when there is none.
    static void ShowAchievement(std::shared_ptr<const AchievementVO> row);
    static AchievementPop* Instance() { return Run().instance.get(); }
    static void DestroyThis();

    void Init();
    void TryPopUp();
    void TryPopUpAction();
    bool CanPopUp() const;
    void Open();
    void Check();
    void Close();
    void CheckOnScreenClosed(KeshScreen* screen);
    void ComicPlaying();
    void NotComicPlaying() { _comicPlaying = false; }

    size_t Queued() const { return _queue.size(); }
    bool Busy() const { return _busy; }

    struct RunData {
        Ptr<Transform> frontLayer;
        Ptr<AchievementPop> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    Routine TryPopUpRoutine();
    Routine ShowAchievement(std::string key);

    bool _busy = false;
    bool _initialized = false;
    bool _comicPlaying = false;
    bool hasEvent = false;
    std::deque<std::shared_ptr<const AchievementVO>> _queue;
};

}  // namespace kesh
