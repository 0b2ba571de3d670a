#pragma once
// Clickable areas: components that hear the pointer events of a hit object and answer them.
// BaseArea hooks press down, click and hover in of its `objectArea` and passes them on while the
// one switch of every area, `isAllEnable`, is open. ClickObjectArea raises bound events;
// ClickObjectAreas does the same for several hit objects behind a switch of its own.

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/input/EventData.h"

namespace kesh {

class SpineEntity;
struct SpineEventData;

// Which sound plays when a skeleton event of that name fires.
class SpineEventAudio : public Record {
    KESH_OBJECT(SpineEventAudio, Record)
public:
    std::string spineEventName;
    std::string audioId;
};

// Plays the sound of every entry naming the fired event, in list order.
void PlaySpineEventAudios(const std::vector<SpineEventAudio>& eventAudios, const SpineEventData& fired);
// Hooks `eventAudios` to the skeleton's events for the life of `owner` (nothing for an empty list
// unless `always`).
void SubscribeSpineEventAudios(SpineEntity& entity, Component* owner, const std::vector<SpineEventAudio>& eventAudios, bool always = false);

// The key under which a remembering area stores its state in the spine save manager: the type
// name of the current level record, then the object's name. It never holds the year, so areas
// named alike in different years of one chapter share their state.
std::string SpineClickKey(const GameObject* go);

class BaseArea : public MonoBehaviour {
    KESH_OBJECT(BaseArea, MonoBehaviour)
public:
    // While false, no area derived from BaseArea answers press down, click or hover in. Open at
    // the start of every run.
    static bool& isAllEnable() { return Run().isAllEnable; }

    bool isUI = false;
    Ptr<Transform> target;
    Ptr<GameObject> objectArea;

    // `target`, or the area's own transform.
    Transform* Target() const;

    // The wake step: hooks the three handlers to the listener of `objectArea`.
    void Awake() override;

    virtual void OnClickHandle(PointerEventData&) {}
    virtual void OnDownHandle(PointerEventData&) {}
    virtual void OnInHandle(PointerEventData&) {}

    void OnPointerDownArea(GameObject* go, PointerEventData& e);
    void OnClickArea(GameObject* go, PointerEventData& e);
    void OnInArea(GameObject* go, PointerEventData& e);

    struct RunData {
        bool isAllEnable = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

protected:
    // Takes the click handler off the listener of `objectArea` for good; press down and hover in
    // stay hooked.
    void RemoveClickHandler();
};

class ClickObjectArea : public BaseArea {
    KESH_OBJECT(ClickObjectArea, BaseArea)
public:
    CallbackList<> onClickEvent;
    CallbackList<> onDownEvent;
    CallbackList<> onInEvent;

    void OnClickHandle(PointerEventData&) override { onClickEvent.Invoke(); }
    void OnDownHandle(PointerEventData&) override { onDownEvent.Invoke(); }
    void OnInHandle(PointerEventData&) override { onInEvent.Invoke(); }
};

// Several hit objects raising one set of events; which one was hit does not matter.
class ClickObjectAreas : public MonoBehaviour {
    KESH_OBJECT(ClickObjectAreas, MonoBehaviour)
public:
    // Its own switch, apart from the one of BaseArea.
    static bool& isAllEnable() { return Run().isAllEnable; }

    CallbackList<> onClickEvent;
    CallbackList<> onDownEvent;
    CallbackList<> onInEvent;
    bool isUI = false;
    Ptr<Transform> target;
    std::vector<Ptr<GameObject>> objectAreas;

    Transform* Target() const;
    void Awake() override;

    // Raise the events without consulting the switch.
    void OnDownHandle() { onDownEvent.Invoke(); }
    void OnClickHandle() { onClickEvent.Invoke(); }
    void OnInHandle() { onInEvent.Invoke(); }

    struct RunData {
        bool isAllEnable = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void OnPointerDownArea(GameObject* go, PointerEventData& e);
    void OnClickArea(GameObject* go, PointerEventData& e);
    void OnInArea(GameObject* go, PointerEventData& e);
};

}  // namespace kesh
