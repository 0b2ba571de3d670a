/*
 * Turns pointer events on the slider's object and its thumb into value changes and callback runs.
 * OnStart attaches the handlers, and the events drive them from then on. Background events place
 * the value straight under the pointer, while a thumb grab first stores mOffset, which each
 * following thumb drag adds. Every handler tests controlEnable when it runs, so the listeners stay
 * attached while control is off.
 */
#include "framework/media/widgets/KeshUISlider.h"

#include "engine/physics/Physics3D.h"
#include "framework/core/events/UIEventListener.h"

namespace kesh {

void KeshUISlider::OnStart() {
    KeshUIProgressBar::OnStart();
    UIEventListener* listener = UIEventListener::Get(gameObject());
    listener->onPressDown.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnBackgroundPressDown));
    listener->onPressUp.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnBackgroundPressUp));
    listener->onDrag.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnBackgroundDrag));
    listener->onDragEnd.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnDragFinish));
    if (!thumb) return;
    GameObject* thumbObject = thumb->gameObject();
    // A thumb without a collider of either kind gets no handlers; the background still works.
    if (!thumbObject->GetComponent<Collider>() && !thumbObject->GetComponent<Collider2D>()) return;
    UIEventListener* thumbListener = UIEventListener::Get(thumbObject);
    thumbListener->onPressDown.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnThumbPressDown));
    thumbListener->onPressUp.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnThumbPressUp));
    thumbListener->onDrag.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnThumbDrag));
    thumbListener->onDragEnd.Add(UIEventListener::VoidDelegate(this, &KeshUISlider::OnDragFinish));
}

void KeshUISlider::OnBackgroundPressDown(GameObject*, PointerEventData& data) {
    if (!controlEnable) return;
    // The value is set before onPress runs, so its callbacks already read the new one.
    Set(ScreenToValue(data.position), true);
    onPress.Invoke();
}

void KeshUISlider::OnBackgroundPressUp(GameObject*, PointerEventData& data) {
    if (!controlEnable) return;
    Set(ScreenToValue(data.position), true);
    if (onDragFinished) onDragFinished();
    onRelease.Invoke();
}

void KeshUISlider::OnBackgroundDrag(GameObject*, PointerEventData& data) {
    if (!controlEnable) return;
    Set(ScreenToValue(data.position), true);
    onDragStart.Invoke();
}

void KeshUISlider::OnThumbPressDown(GameObject*, PointerEventData& data) {
    if (!controlEnable) return;
    // Grabbing must not move the thumb, so only the gap is kept: value 0.50 with the pointer at
    // 0.47 stores 0.03, and dragging to 0.60 then sets 0.63.
    mOffset = value() - ScreenToValue(data.position);
    onPress.Invoke();
}

void KeshUISlider::OnThumbPressUp(GameObject*, PointerEventData&) {
    if (!controlEnable) return;
    if (onDragFinished) onDragFinished();
    onRelease.Invoke();
}

void KeshUISlider::OnThumbDrag(GameObject*, PointerEventData& data) {
    if (!controlEnable) return;
    Set(mOffset + ScreenToValue(data.position), true);
    onDragStart.Invoke();
}

// Ends drags of both background and thumb; onDragFinished is run by the press-up handlers instead.
void KeshUISlider::OnDragFinish(GameObject*, PointerEventData&) {
    if (!controlEnable) return;
    onDragEnd.Invoke();
}

void KeshUISlider::OnPan(Vector2 delta) {
    if (!enabled() || !controlEnable) return;
    // The 3D collider is looked up first, so a disabled one blocks panning even beside an enabled
    // 2D collider.
    Behaviour* own = GetComponent<Collider>();
    if (!own) own = GetComponent<Collider2D>();
    if (!own || !own->enabled()) return;
    KeshUIProgressBar::OnPan(delta);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUISlider) { KESH_FIELDS(kesh::KeshUISlider, onPress, onRelease, onDragStart, onDragEnd, controlEnable); }
