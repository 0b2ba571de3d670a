/*
 * Implements clickable controls whose tint follows pointer and selection events, and the toggles,
 * sliders and scrollbars built on them. Events set flags, the flags and interactability give one
 * state, and that state picks the colour of the target graphic. Toggles in a group turn each other
 * off through the group. Slider and Scrollbar draw their value as anchors within a parent
 * rectangle and read drags back from that parent. Setters act only on a real change, and a notify
 * flag decides whether listeners hear of it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {

// ---- Selectable -----------------------------------------------------------------------------

void Selectable::Awake() {
    // Keeps an assigned graphic and otherwise looks on the same object; with neither, no tint is
    // applied.
    if (!targetGraphic) targetGraphic = Ptr<Graphic>(GetComponent<Graphic>());
}

// Both the control's own flag and the combined CanvasGroup setting must allow interaction.
bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Combined(gameObject()).interactable; }

void Selectable::SetInteractable(bool value) {
    // Stored first, so the deselection and the repaint below already see the control as disabled.
    interactable = value;
    if (!value && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    DoStateTransition();
}

// The order of the tests is the priority: disabled beats pressed, pressed beats selected, and a
// selected control under the pointer shows the selected colour, not the highlight.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Avoids starting a selection change while another is still in progress.
    if (EventSystem::current()->alreadySelecting()) return;
    EventSystem::current()->SetSelectedGameObject(gameObject());
}

void Selectable::DoStateTransition() {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    targetGraphic->stateColor = c * colors.colorMultiplier;
    // Marks the graphic's vertices for rebuilding so that the new tint reaches the screen.
    targetGraphic->SetVerticesDirty();
}

void Selectable::OnEnable() { DoStateTransition(); }

void Selectable::OnDisable() {
    // Release, exit and deselect events may not arrive while disabled; stale flags would show a
    // pressed or highlighted control on the next enable.
    isPointerDown = isPointerInside = hasSelection = false;
    if (targetGraphic) targetGraphic->stateColor = Color::white();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) EventSystem::current()->SetSelectedGameObject(gameObject(), &e);
    // Recorded even when not interactable, so a control that becomes interactable while held shows
    // as pressed at its next transition.
    isPointerDown = true;
    DoStateTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    isPointerDown = false;
    DoStateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    DoStateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    DoStateTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    DoStateTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    DoStateTransition();
}

// ---- Button ---------------------------------------------------------------------------------

void Button::Press() {
    // Click and submit share this check, so a disabled button ignores both.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

// ---- Toggle ---------------------------------------------------------------------------------

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins the group before announcing itself. Other toggles that are on get switched off without
    // callbacks, since this is setup and not a user's choice.
    if (group) group->RegisterToggle(this);
    if (group && isOnField) group->NotifyToggleOn(this, false);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (group) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves the old group before the pointer is replaced. An inactive toggle does not join the
    // new one yet; OnEnable does that later.
    if (group) group->UnregisterToggle(this);
    group = Ptr<ToggleGroup>(newGroup);
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOnField) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOnField == value) return;
    // Group rules apply only while both the group and this toggle are active.
    bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // A group that may not be empty keeps its last toggle on.
    if (!value && grouped && !group->allowSwitchOff && group->ActiveToggles().size() <= 1) return;
    isOnField = value;
    // The others go off before this toggle's own event, so its listeners already find them
    // switched off.
    if (value && grouped) group->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOnField);
}

void Toggle::UpdateGraphic() {
    if (graphic) graphic->SetEnabled(isOnField);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Set(!isOnField, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Drops entries whose toggle no longer exists.
    std::erase_if(toggles, [](const Ptr<Toggle>& p) { return !p; });
    // Registering twice must not add a second entry, which would count the toggle twice in
    // ActiveToggles.
    for (auto& p : toggles)
        if (p.get() == t) return;
    toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles, [t](const Ptr<Toggle>& p) { return !p || p.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Iterates over a copy because a callback may add or remove toggles in the group.
    auto list = toggles;
    for (auto& p : list) {
        if (!p || p.get() == t || !p->isOn()) continue;
        // Writes the field directly instead of calling Set, so the rule that keeps the last toggle
        // on is not consulted.
        p->isOnField = false;
        p->UpdateGraphic();
        if (sendCallback) p->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ptr<Toggle>& p) { return p && p->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& p : toggles)
        if (p && p->isOn()) out.push_back(p.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Set refuses to turn off a group's last toggle unless this is true; the old value returns
    // once the loop is done.
    allowSwitchOff = true;
    auto list = toggles;
    for (auto& p : list)
        if (p) p->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles, [](const Ptr<Toggle>& p) { return !p; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
    // More than one on: keep the first.
    auto on = ActiveToggles();
    // The first entry stays on throughout, so at least two are on before each step and the
    // keep-one rule in Set does not block it.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

// ---- Slider ---------------------------------------------------------------------------------

namespace {
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxisOf(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
// Null when the reference is empty or its parent is not a RectTransform.
RectTransform* ParentRect(const Ptr<RectTransform>& r) { return r ? dynamic_cast<RectTransform*>(r->parent()) : nullptr; }
}  // namespace

float Slider::ClampValue(float v) const {
    // Sorting the ends allows a slider whose minimum is above its maximum; std::clamp needs them
    // in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    return v;
}

// Clamped again on reading, so a later change of the range takes effect at once.
float Slider::value() const { return ClampValue(valueField); }

float Slider::normalizedValue() const {
    // An empty range has no length to divide by and reads as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // Compares after clamping, so dragging on past an end fires no further events.
    if (valueField == clamped) return;
    valueField = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(clamped);
}

void Slider::Start() {
    // Brings a preset value into range and draws it, without an event.
    valueField = ClampValue(valueField);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (fillRect) {
        Vector2 mn = fillRect->anchorMin, mx = fillRect->anchorMax;
        // The fill grows from the far end when reversed: 0.3 spans anchors 0.7 to 1 instead of 0
        // to 0.3. The other axis keeps its anchors.
        if (reverse())
            SetAxisOf(mn, a, 1 - n), SetAxisOf(mx, a, 1);
        else
            SetAxisOf(mn, a, 0), SetAxisOf(mx, a, n);
        fillRect->anchorMin = mn;
        fillRect->anchorMax = mx;
    }
    if (handleRect) {
        Vector2 mn = handleRect->anchorMin, mx = handleRect->anchorMax;
        float p = reverse() ? 1 - n : n;
        SetAxisOf(mn, a, p);
        // Equal anchors pin the handle to one point of the track, so its length does not depend on
        // the value.
        SetAxisOf(mx, a, p);
        handleRect->anchorMin = mn;
        handleRect->anchorMax = mx;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle's parent serves as the track, and the fill's parent stands in when there is no
    // handle.
    RectTransform* clickRect = ParentRect(handleRect);
    if (!clickRect) clickRect = ParentRect(fillRect);
    if (!clickRect) return;
    Rect r = clickRect->rect();
    float length = AxisOf(r.size(), axis());
    if (length <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position, local)) return;
    // Distance from the track's lower edge, less the grab offset. On a 200 track from -100 to 100,
    // a pointer at 50 with offset 10 gives 140, so 0.7, or 0.3 when reversed.
    local = local - r.min() - offset;
    float v = Mathf::Clamp01(AxisOf(local, axis()) / length);
    SetNormalizedValue(reverse() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    Selectable::OnPointerDown(e);
    // Cleared at each press so that an old grab does not shift a jump. Grabbing the handle 5 units
    // right of its centre stores 5 and leaves the value alone until a drag.
    offset = {};
    Vector2 local;
    // Pressing the handle keeps the grab point under the pointer; elsewhere jumps to it.
    if (handleRect && RectTransformUtility::RectangleContainsScreenPoint(handleRect.get(), e.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect.get(), e.position, local))
        offset = local - handleRect->rect().center();
    else
        UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsInteractable()) return;
    // One unit for whole numbers, otherwise a tenth of the range: 5 on a slider from 0 to 50.
    float step = wholeNumbers ? 1.f : (maxValue - minValue) * 0.1f;
    bool horizontal = axis() == 0;
    // Flips the step when reversed, so the handle still moves in the direction pressed. Moves
    // across the slider's axis change nothing.
    float sign = reverse() ? -1.f : 1.f;
    if (horizontal && e.moveDir == MoveDirection::Left)
        SetValue(value() - step * sign);
    else if (horizontal && e.moveDir == MoveDirection::Right)
        SetValue(value() + step * sign);
    else if (!horizontal && e.moveDir == MoveDirection::Down)
        SetValue(value() - step * sign);
    else if (!horizontal && e.moveDir == MoveDirection::Up)
        SetValue(value() + step * sign);
}

// ---- Scrollbar ------------------------------------------------------------------------------

float Scrollbar::value() const {
    float v = Mathf::Clamp01(valueField);
    // N steps make N - 1 intervals: with 5 steps, 0.6 becomes 2.4, rounds to 2 and reads 0.5. The
    // test for more than one step keeps the divisor above zero.
    if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float old = value();
    valueField = Mathf::Clamp01(v);
    // Compares the snapped values, so going from 0.6 to 0.55 with 5 steps neither redraws nor
    // notifies, though the raw value is stored.
    if (value() == old) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    sizeField = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int a = axis();
    // The handle can travel only the part of the track it does not cover. Value 0.25 with size 0.2
    // gives 0.25 * 0.8 = 0.2, so anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = value() * (1 - sizeField);
    Vector2 mn = handleRect->anchorMin, mx = handleRect->anchorMax;
    if (reverse())
        SetAxisOf(mn, a, 1 - movement - sizeField), SetAxisOf(mx, a, 1 - movement);
    else
        SetAxisOf(mn, a, movement), SetAxisOf(mx, a, movement + sizeField);
    handleRect->anchorMin = mn;
    handleRect->anchorMax = mx;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    offset = {};
    Vector2 local;
    // Uses the press position because the pointer may have moved off the grabbed point before the
    // drag began. A press outside the handle leaves the offset at zero, and dragging then centres
    // the handle on the pointer.
    if (handleRect && RectTransformUtility::RectangleContainsScreenPoint(handleRect.get(), e.pressPosition) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect.get(), e.pressPosition, local))
        offset = local - handleRect->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    RectTransform* container = ParentRect(handleRect);
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position, local)) return;
    Rect r = container->rect();
    int a = axis();
    float length = AxisOf(r.size(), a);
    float remaining = length * (1 - sizeField);
    // A handle that fills its container has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    // Where the handle's lower edge would be, from the container's lower edge.
    float handleStart = AxisOf(local - r.min() - offset, a) - length * sizeField / 2;
    // On a 200 track with size 0.2 the handle is 40 long and 160 remain. A handle centre at 100
    // starts at 80, which gives 0.5.
    float v = Mathf::Clamp01(handleStart / remaining);
    SetValue(reverse() ? 1 - v : v);
}

}  // namespace kesh

KESH_TYPE(kesh::ColorBlock) {
    KESH_FIELDS(kesh::ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier);
}
KESH_TYPE(kesh::Selectable) {
    KESH_FIELDS(kesh::Selectable, interactable, transition, colors, targetGraphic);
    t.Method("Select", &kesh::Selectable::Select);
    t.Method("SetInteractable", &kesh::Selectable::SetInteractable);
}
KESH_TYPE(kesh::Button) { KESH_FIELDS(kesh::Button, onClick); }
KESH_TYPE(kesh::Toggle) {
    // Bound to the stored field, not to Set; OnEnable brings the group and the graphic in line
    // with it.
    t.Field("isOn", &kesh::Toggle::isOnField);
    KESH_FIELDS(kesh::Toggle, graphic, group, onValueChanged);
    t.Method("SetIsOn", &kesh::Toggle::SetIsOn);
}
// The member list is not registered, since toggles join by themselves when enabled.
KESH_TYPE(kesh::ToggleGroup) { KESH_FIELDS(kesh::ToggleGroup, allowSwitchOff); }
KESH_TYPE(kesh::Slider) {
    KESH_FIELDS(kesh::Slider, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers);
    // Also bound to the stored field; Start clamps it to the range and redraws.
    t.Field("value", &kesh::Slider::valueField);
    KESH_FIELDS(kesh::Slider, onValueChanged);
    t.Method("SetValue", &kesh::Slider::SetValue);
}
KESH_TYPE(kesh::Scrollbar) {
    KESH_FIELDS(kesh::Scrollbar, handleRect, direction);
    // The raw value is registered; clamping and step snapping happen when value() reads it.
    t.Field("value", &kesh::Scrollbar::valueField);
    t.Field("size", &kesh::Scrollbar::sizeField);
    KESH_FIELDS(kesh::Scrollbar, numberOfSteps, onValueChanged);
    t.Method("SetValue", &kesh::Scrollbar::SetValue);
}
