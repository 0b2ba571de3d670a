#pragma once
// The scene side of the hints: areas and components that decide when a hint bubble shows and
// where. HintArea01 and HintArea02 open a bubble of the first or the second hint form at their
// target when clicked; SurveyHint shows a first-form bubble whenever a screen has finished
// showing; BubbleTipArea opens a bubble of the bubble-tip pool on click; BubbleTipPlay animates
// one bubble placed in the scene. HintEffectArea is the animated hint mark of a room: it shows only
// while the player's hint setting is on and goes for good once clicked or once its statuses hold.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/time/Routine.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/screens/UI_HintForm.h"
#include "game/world/areas/BaseArea.h"
#include "game/world/status/StatusParam.h"

namespace kesh {

class HintArea01 : public BaseArea {
    KESH_OBJECT(HintArea01, BaseArea)
public:
    std::string key;
    SideType type = SideType::None;
    bool autoClose = false;
    float delta = 1;  // seconds after the bubble's show tween ends

    void OnClickHandle(PointerEventData& e) override;
    void AutoCloseSet(HintBar01* bar);
};

class HintArea02 : public BaseArea {
    KESH_OBJECT(HintArea02, BaseArea)
public:
    // How long after its start the area ignores clicks.
    static constexpr float busySeconds = 0.33f;

    std::string key;
    SideType type = SideType::None;
    bool autoClose = false;
    float delta = 1;
    float waitTime = 1;
    bool isBusy = true;

    void Start() override;
    void OnClickHandle(PointerEventData& e) override;
    void OnClick();
    void Idle() { isBusy = false; }
    void AutoCloseSet(HintBar02* bar);
};

class SurveyHint : public MonoBehaviour {
    KESH_OBJECT(SurveyHint, MonoBehaviour)
public:
    Ptr<Transform> Target;
    bool isUI = false;
    std::string key;
    SideType type = SideType::None;
    // Carried for the content; nothing closes a survey hint by time.
    bool autoClose = false;
    float delta = 1;
    int Delta() const { return static_cast<int>(delta * 1000); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Showed(KeshScreen* screen);
    void Show();
    void Hide(KeshScreen* screen);
    void Hide();
    void AutoCloseSet(HintBar01*) {}

private:
    void Unsubscribe();
    bool subscribed = false;
};

class BubbleTipArea : public BaseArea {
    KESH_OBJECT(BubbleTipArea, BaseArea)
public:
    std::string id;
    SideType type = SideType::LeftUp;
    bool autoClose = false;
    float delta = 1;
    std::vector<StatusArgs> closeStatus;

    void OnClickHandle(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void OnClosed();
    bool CloseCondition() const;
    std::string Skin() const { return BubbleSkin(type); }
    void AutoClose();
    static Vector3 GetUiPos(Vector3 world);

private:
    Routine DissipateLater();
    bool listening = false;
};

class BubbleTipPlay : public MonoBehaviour {
    KESH_OBJECT(BubbleTipPlay, MonoBehaviour)
public:
    SideType type = SideType::LeftUp;
    bool autoClose = false;
    float delta = 1;
    Ptr<GameObject> target;
    std::vector<StatusArgs> closeStatus;

    BubbleTipPlay();
    ~BubbleTipPlay() override;

    void Open();
    void OnClosed();
    bool CloseCondition() const;
    std::string Skin() const { return BubbleSkin(type); }
    void AutoClose();
    void OnDisable() override;

private:
    Routine CloseLater();
    std::unique_ptr<SpineEntity> _se;
    // The skeleton component `_se` was made on; `_se` is dropped once it is gone.
    Ptr<Component> _seOwner;
};

class HintEffectArea : public BaseArea {
    KESH_OBJECT(HintEffectArea, BaseArea)
public:
    // The mark's fade when it goes, in seconds.
    static constexpr float fadeSeconds = 0.7f;

    Ptr<WorldSkeleton> anim;
    std::vector<StatusParam> closeStatus;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickHandle(PointerEventData& e) override;

    bool HasClickStatus() const;
    void RegisterSaveTypeEvent();
    void DeleteSaveTypeEvent();
    void CheckStatus();
    void Dissipate();

private:
    bool registered = false;
};

}  // namespace kesh
