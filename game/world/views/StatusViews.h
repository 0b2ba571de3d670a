#pragma once
// Status views: room objects that follow statuses without a trigger. At start they show or hide
// their objects by their statuses; when a watched status changes later they fade the object in or
// cross-fade a sprite. Their status listeners are keyed to the status and removed when the view
// is destroyed, so a change after the room was unloaded reaches nothing.

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/status/StatusParam.h"

namespace kesh {

// One object of a ListenStateSceneObjectActive: shown by its status unless its negation holds.
class SceneObjectState : public Record {
    KESH_OBJECT(SceneObjectState, Record)
public:
    Ptr<GameObject> sceneObject;
    StatusParam gameStatusParam;
    // An empty id switches the negation off.
    StatusParam negationGameStatusParam;
};

// Shows each entry's object whose status holds at start; one that is not reached yet is shown
// with a fade (skeletons and sprites of its subtree) at each later change of its status.
class ListenStateSceneObjectActive : public BaseObject {
    KESH_OBJECT(ListenStateSceneObjectActive, BaseObject)
public:
    std::vector<SceneObjectState> stateList;
    float gradualDuration = 1;

    void OnStart() override;
    void OnDestroyed() override;
    // The entry's object activated and faded in; the handler of the entry's listener.
    void ShowEntry(size_t index);

private:
    // The status each listener was added for, by entry.
    std::vector<std::pair<size_t, StatusParam>> listening;
};

// Shows its own object when its status holds at start; otherwise at each later change of the
// status it is shown and its canvas group faded from 0 to 1.
class StatusGUIGradual : public BaseObject {
    KESH_OBJECT(StatusGUIGradual, BaseObject)
public:
    Ptr<CanvasGroup> targetGroup;
    StatusParam statusParam;
    float duration = 0.5f;

    void OnStart() override;
    void OnDestroyed() override;
    void FadeIn();

private:
    bool listening = false;
};

// Changes its sprite on the first change of `gameStatus` after start (the base changes nothing
// by itself); a status reached before start changes nothing.
class StatusListenSpriteChange : public BaseObject {
    KESH_OBJECT(StatusListenSpriteChange, BaseObject)
public:
    Ptr<SpriteRenderer> currentSpriteRender;
    Ptr<Sprite> newSprite;
    StatusParam gameStatus;

    void OnStart() override;
    void OnDestroyed() override;
    // The one-shot change step; it removes its own listener.
    virtual void PieceCall();
    // The start check; empty.
    virtual void StatusListenStart() {}

protected:
    void StopListening();

private:
    bool listening = false;
};

// Cross-fades to `newSprite` over `duration` through a temporary child "gradual".
class StatusListenSpriteGradual : public StatusListenSpriteChange {
    KESH_OBJECT(StatusListenSpriteGradual, StatusListenSpriteChange)
public:
    float duration = 2;

    void PieceCall() override;
    void StatusListenStart() override {}
    void SpriteGradual();
};

// Marks an object for highlighting; nothing looks for it.
class INeedHigthLight {
public:
    virtual ~INeedHigthLight() = default;
};

class NeedHighLight : public BaseObject, public INeedHigthLight {
    KESH_OBJECT(NeedHighLight, BaseObject)
};

// A scene event that carries an item id and does nothing.
class ItemChangeEvent : public EventAbstract {
    KESH_OBJECT(ItemChangeEvent, EventAbstract)
public:
    int itemID = 0;

protected:
    void EventAction() override {}
};

}  // namespace kesh
