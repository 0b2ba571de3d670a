#pragma once
// The skeletal areas: a click plays a click animation once, then a loop animation, with a sound,
// bound events and a status form. The remembering members keep Done or UnDone under their click
// key in the spine save manager and restore their look when the room starts again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/time/Routine.h"
#include "game/world/areas/BaseArea.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class SetStatusForm;

// An area whose state is announced by its click key.
class ISpineStatus {
public:
    using StatusHandle = Event<void(const std::string&)>;
    virtual ~ISpineStatus() = default;
    virtual StatusHandle& StatusIn() = 0;
};

class ClickSpinePlayArea : public BaseArea {
    KESH_OBJECT(ClickSpinePlayArea, BaseArea)
public:
    // Below this delay (seconds) the click sound plays at once.
    static constexpr float ImmediateSoundDelay = 0.2f;

    std::string animClickName;
    std::string animLoopName;
    std::unique_ptr<SpineEntity> _spineEntity;
    std::vector<SpineEventAudio> eventAudios;
    bool CanTurnClick = true;
    bool useMix = true;
    Ptr<SetStatusForm> statusForm;
    bool Lock = false;
    std::string audioId1;
    float delay = 0;
    CallbackList<> OnPlayStartEvent;
    CallbackList<> OnPlayEndEvent;

    ClickSpinePlayArea();
    ~ClickSpinePlayArea() override;

    // The skeleton's animation state; none before the start step or without a skeleton.
    skeleton::AnimationState* spineState() const;
    std::string ClickKey() const { return SpineClickKey(gameObject()); }

    void Start() override;
    void OnClickHandle(PointerEventData& e) override;
    // The click for bound events: no start or end event; nothing before the start step.
    void OnClickPlay();
    // Plays a sound with the area's delay rule.
    void PlayAudio(std::string audioId);

    virtual void InitAnimation() {}
    virtual void OnPlayAnimation() {}

protected:
    // Default mix 0 and every track back to frame 0, when `useMix` is off.
    void ApplyMixRule();
    int SavedStatus() const;

private:
    void Click(bool raiseEvents);
    void ClickEnded(bool raiseEvents);
    Routine DelayedSound(std::string audioId);
};

// One click sequence heard on `objectArea` and on every object of `objectAreas`.
class ClickSpinePlayAreaAdd : public ClickSpinePlayArea {
    KESH_OBJECT(ClickSpinePlayAreaAdd, ClickSpinePlayArea)
public:
    std::vector<Ptr<GameObject>> objectAreas;
    void Awake() override;
};

// Two steps on press down: the first click loops the first loop, the second loops the second and
// saves Done; the area then stays locked until the room is entered again.
class ClickSpinePlayAreaM : public ClickSpinePlayArea, public ISpineStatus {
    KESH_OBJECT(ClickSpinePlayAreaM, ClickSpinePlayArea)
public:
    std::string animClickName2;
    std::string animLoopName2;
    int CurState = 0;
    StatusHandle statusIn;
    CallbackList<> _stepEvent;

    StatusHandle& StatusIn() override { return statusIn; }
    void OnDownHandle(PointerEventData& e) override;
    void InitAnimation() override;
    virtual void SaveClick(const std::string& key, StatusCondition condition);

private:
    void FirstEnded();
    void SecondEnded();
};

// A remembered one-shot: Done once its click animation has played in a started game.
class ClickSpinePlayAreaS : public ClickSpinePlayArea, public ISpineStatus {
    KESH_OBJECT(ClickSpinePlayAreaS, ClickSpinePlayArea)
public:
    StatusHandle statusIn;

    StatusHandle& StatusIn() override { return statusIn; }
    bool IsComplete() const;
    void InitAnimation() override;
    void OnPlayAnimation() override;
    virtual void SaveClick(const std::string& key);
};

// A remembered two-state switch, optionally driving a light.
class ClickSpinePlayAreaSS : public ClickSpinePlayArea {
    KESH_OBJECT(ClickSpinePlayAreaSS, ClickSpinePlayArea)
public:
    std::string audioId2;
    std::string animClickName2;
    std::string animLoopName2;
    bool isLighting = false;
    // Joined by every light the switch drives.
    Event<void(bool)> SwitchLight;
    CallbackList<> unityEvent1;
    CallbackList<> unityEvent2;
    bool isFirstOne = true;

    bool IsComplete() const;
    void OnClickHandle(PointerEventData& e) override;
    void InitAnimation() override;
    virtual void SaveClick(const std::string& key, StatusCondition condition);

private:
    void CallSwitchLight(bool on);
    void ToSecondState();
    void ToFirstState();
};

// A second skeleton following a ClickSpinePlayAreaS: its loop on track 2, the area's announcement
// plays its click on track 1.
class ClickSpinePlayBee : public MonoBehaviour {
    KESH_OBJECT(ClickSpinePlayBee, MonoBehaviour)
public:
    std::string animClickName;
    std::string animLoopName;
    std::unique_ptr<SpineEntity> _spineEntity;
    Ptr<ClickSpinePlayAreaS> clickSpinePlayAreaS;

    ClickSpinePlayBee();
    ~ClickSpinePlayBee() override;
    void Start() override;
    virtual void InitAnimation();
    void OnPlayOffset(const std::string& key);
};

}  // namespace kesh
