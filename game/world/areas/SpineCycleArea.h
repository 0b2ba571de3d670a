#pragma once
// The cycling areas: N states, each with its hit object, click and loop animation and events. A
// click plays the state's click animation; at its end the next state (0 after the last) shows
// only its object and loops its loop. ClickSpinePlayMSingleArea keeps the index in the spine save
// manager; ClickSpineMSingleNotSaveArea only in memory. Each has its own switch `isAllEnable`.

#include <memory>
#include <string>
#include <vector>

#include "game/world/areas/BaseArea.h"

namespace kesh {

// What both cycling areas share; the subclasses say where the index lives and which switch
// gates them.
class SpineCycleArea : public MonoBehaviour {
    KESH_OBJECT(SpineCycleArea, MonoBehaviour)
public:
    std::vector<Ptr<GameObject>> objectAreas;
    std::vector<std::string> animClickName;
    std::vector<std::string> animLoopName;
    std::vector<SpineEventAudio> eventAudios;
    std::vector<std::string> audioIds;
    bool Lock = false;
    std::unique_ptr<SpineEntity> _spineEntity;
    bool useMix = true;
    std::vector<CallbackList<>> onPlayStartEvent;
    std::vector<CallbackList<>> onLoopEvent;

    SpineCycleArea();
    ~SpineCycleArea() override;

    // The wake step: every object of `objectAreas` hooked, its listener index its list position.
    void Awake() override;
    // The start step: the current state's loop, object and loop event.
    void Start() override;

    virtual void OnClickHandle(PointerEventData& e);
    virtual void OnDownHandle(PointerEventData&) {}
    virtual void OnInHandle(PointerEventData&) {}
    // The click without the switch.
    void OnClickPlay();

    // The state index, always in 0..N-1 (0 when the kept one is out of range).
    int GetStatusIndex() const;
    int GetNextIndex() const;
    void ActiveNextArea();
    int StateCount() const { return static_cast<int>(animClickName.size()); }

protected:
    virtual bool SwitchOpen() const { return true; }
    virtual int StoredIndex() const { return 0; }
    virtual void StoreIndex(int) {}
    void ActivateOnly(int index);
    void LoopState(int index);
    static void InvokeAt(const std::vector<CallbackList<>>& events, int index);

private:
    // An out-of-range saved state is reported once per area.
    mutable bool rangeWarned = false;

    void OnPointerDownArea(GameObject* go, PointerEventData& e);
    void OnClickArea(GameObject* go, PointerEventData& e);
    void OnInArea(GameObject* go, PointerEventData& e);
    void Click();
    void ClickEnded();
    // One id: state 0 only; two ids: one per state for the first two; otherwise none.
    void PlayStateAudio(int index);
};

class ClickSpinePlayMSingleArea : public SpineCycleArea {
    KESH_OBJECT(ClickSpinePlayMSingleArea, SpineCycleArea)
public:
    static bool& isAllEnable() { return Run().isAllEnable; }

    std::string ClickKey() const { return SpineClickKey(gameObject()); }
    // Saves 0, loops state 0 and raises its loop event; the shown object stays.
    void SetToInitStatus();
    virtual void SaveClick(const std::string& key, int index);

    struct RunData {
        bool isAllEnable = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

protected:
    bool SwitchOpen() const override { return isAllEnable(); }
    int StoredIndex() const override;
    void StoreIndex(int index) override { SaveClick(ClickKey(), index); }
};

class ClickSpineMSingleNotSaveArea : public SpineCycleArea {
    KESH_OBJECT(ClickSpineMSingleNotSaveArea, SpineCycleArea)
public:
    static bool& isAllEnable() { return Run().isAllEnable; }
    int counter = 0;

    // Back to state 0 and its loop, with no event and the shown object unchanged.
    void SetToInitStatus();

    struct RunData {
        bool isAllEnable = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

protected:
    bool SwitchOpen() const override { return isAllEnable(); }
    int StoredIndex() const override { return counter; }
    void StoreIndex(int index) override { counter = index; }
};

}  // namespace kesh
