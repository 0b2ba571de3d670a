/*
 * Routes each pointer event twice: first to the EventTrigger base, then to the listener's own
 * event through Raise, once GameInputGate agrees where a gate applies. The gate is asked afresh on
 * each gated event, so one that closes between press and release lets onPressDown through and
 * holds back onPressUp; handlers that pair the two must allow for that.
 */
#include "framework/core/events/UIEventListener.h"

#include "framework/core/input/GameInputGate.h"

namespace kesh {

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (UIEventListener* listener = go->GetComponent<UIEventListener>()) return listener;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::Raise(const VoidEvent& e, PointerEventData& data) {
    if (!e.IsEmpty()) e.Invoke(gameObject(), data);
}

void UIEventListener::OnPointerEnter(PointerEventData& e) {
    EventTrigger::OnPointerEnter(e);
    Raise(onHoverIn, e);
}

void UIEventListener::OnPointerExit(PointerEventData& e) {
    EventTrigger::OnPointerExit(e);
    Raise(onHoverOut, e);
}

void UIEventListener::OnPointerDown(PointerEventData& e) {
    EventTrigger::OnPointerDown(e);
    if (GameInputGate::ClickableNotUI()) Raise(onPressDown, e);
}

void UIEventListener::OnPointerUp(PointerEventData& e) {
    EventTrigger::OnPointerUp(e);
    if (GameInputGate::ClickableNotUI()) Raise(onPressUp, e);
}

void UIEventListener::OnPointerClick(PointerEventData& e) {
    EventTrigger::OnPointerClick(e);
    // One reading of the gate covers both click events, so an onClick handler that closes the gate
    // does not stop onClick_Index.
    if (!GameInputGate::ClickableNotUI()) return;
    Raise(onClick, e);
    if (!onClick_Index.IsEmpty()) onClick_Index.Invoke(index, gameObject(), e);
}

void UIEventListener::OnBeginDrag(PointerEventData& e) {
    EventTrigger::OnBeginDrag(e);
    if (GameInputGate::Controllable()) Raise(onDragStart, e);
}

void UIEventListener::OnDrag(PointerEventData& e) {
    EventTrigger::OnDrag(e);
    if (GameInputGate::Controllable()) Raise(onDrag, e);
}

void UIEventListener::OnEndDrag(PointerEventData& e) {
    EventTrigger::OnEndDrag(e);
    if (GameInputGate::Controllable()) Raise(onDragEnd, e);
}

}  // namespace kesh

KESH_TYPE(kesh::UIEventListener) { KESH_FIELDS(kesh::UIEventListener, index); }
