/*
 * Connects pointer events on scene or UI objects to the handlers of an area, and plays sounds when
 * a skeleton animation fires named events. Awake subscribes an area to press, click and hover on
 * its object or objects. When one arrives, isAllEnable is asked first, and only then does the
 * event go on to a handler or to the area's own events. The sound helpers match the fired event's
 * name against a list of entries.
 */
#include "game/world/areas/BaseArea.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

void PlaySpineEventAudios(const std::vector<SpineEventAudio>& eventAudios, const SpineEventData& fired) {
    // A sound may end the owner's object; the walk goes on over a copy.
    const std::vector<SpineEventAudio> list = eventAudios;
    // Every matching entry plays, so two entries with the same event name give two sounds.
    for (const SpineEventAudio& entry : list)
        if (entry.spineEventName == fired.eventName) AudioSystem::PlayAudioWith(entry.audioId);
}

// The listener keeps the address of the list, not a copy, so entries added later are heard too.
// The vector must therefore stay in place for as long as the subscription lives. Pass always when
// an empty list may be filled later.
void SubscribeSpineEventAudios(SpineEntity& entity, Component* owner, const std::vector<SpineEventAudio>& eventAudios, bool always) {
    if (eventAudios.empty() && !always) return;
    const std::vector<SpineEventAudio>* list = &eventAudios;
    entity.AddAnimationEventListener(
        SpineEventHandle(owner, "eventAudios", [list](const SpineEventData& e) { PlaySpineEventAudios(*list, e); }));
}

// An object named "door" gives "LevelVOdoor". Objects with the same name share one key, and
// renaming an object loses its saved entry.
std::string SpineClickKey(const GameObject* go) {
    // The level record's text form is its type name (saved files hold this text).
    return std::string("LevelVO") + go->name;
}

// ---- BaseArea ------------------------------------------------------------------------------------

Transform* BaseArea::Target() const { return target ? target.get() : transform(); }

// Without an objectArea the area only logs a warning and never receives pointer events.
void BaseArea::Awake() {
    if (!objectArea) {
        Debug::LogWarning("BaseArea: no objectArea on " + gameObject()->name);
        return;
    }
    UIEventListener* listener = UIEventListener::Get(objectArea.get());
    using D = UIEventListener::VoidDelegate;
    listener->onPressDown.Add(D(this, &BaseArea::OnPointerDownArea));
    listener->onClick.Add(D(this, &BaseArea::OnClickArea));
    listener->onHoverIn.Add(D(this, &BaseArea::OnInArea));
}

void BaseArea::OnPointerDownArea(GameObject*, PointerEventData& e) {
    // The check is made at each event, not when subscribing, so an area can be switched off and on
    // without touching its listeners.
    if (isAllEnable()) OnDownHandle(e);
}

void BaseArea::OnClickArea(GameObject*, PointerEventData& e) {
    if (isAllEnable()) OnClickHandle(e);
}

void BaseArea::OnInArea(GameObject*, PointerEventData& e) {
    if (isAllEnable()) OnInHandle(e);
}

// Removes only the click; press and hover stay subscribed. The delegate built here matches the one
// from Awake because it names the same object and method.
void BaseArea::RemoveClickHandler() {
    if (!objectArea) return;
    if (auto* listener = objectArea->GetComponent<UIEventListener>())
        listener->onClick.Remove(UIEventListener::VoidDelegate(this, &BaseArea::OnClickArea));
}

// ---- ClickObjectAreas ----------------------------------------------------------------------------

Transform* ClickObjectAreas::Target() const { return target ? target.get() : transform(); }

// All the objects share the same three handlers, so a listener cannot tell which of them was hit.
// Empty entries in the list are skipped.
void ClickObjectAreas::Awake() {
    using D = UIEventListener::VoidDelegate;
    for (const Ptr<GameObject>& area : objectAreas) {
        if (!area) continue;
        UIEventListener* listener = UIEventListener::Get(area.get());
        listener->onPressDown.Add(D(this, &ClickObjectAreas::OnPointerDownArea));
        listener->onClick.Add(D(this, &ClickObjectAreas::OnClickArea));
        listener->onHoverIn.Add(D(this, &ClickObjectAreas::OnInArea));
    }
}

void ClickObjectAreas::OnPointerDownArea(GameObject*, PointerEventData&) {
    if (isAllEnable()) onDownEvent.Invoke();
}

void ClickObjectAreas::OnClickArea(GameObject*, PointerEventData&) {
    if (isAllEnable()) onClickEvent.Invoke();
}

void ClickObjectAreas::OnInArea(GameObject*, PointerEventData&) {
    if (isAllEnable()) onInEvent.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::SpineEventAudio) { KESH_FIELDS(kesh::SpineEventAudio, spineEventName, audioId); }
KESH_TYPE(kesh::BaseArea) { KESH_FIELDS(kesh::BaseArea, isUI, target, objectArea); }
KESH_TYPE(kesh::ClickObjectArea) { KESH_FIELDS(kesh::ClickObjectArea, onClickEvent, onDownEvent, onInEvent); }
KESH_TYPE(kesh::ClickObjectAreas) {
    KESH_FIELDS(kesh::ClickObjectAreas, onClickEvent, onDownEvent, onInEvent, isUI, target, objectAreas);
    // These names let the handlers be called through the type system as well, a way that does not
    // pass the isAllEnable check in the pointer callbacks above.
    t.Method("OnDownHandle", &kesh::ClickObjectAreas::OnDownHandle);
    t.Method("OnClickHandle", &kesh::ClickObjectAreas::OnClickHandle);
    t.Method("OnInHandle", &kesh::ClickObjectAreas::OnInHandle);
}
