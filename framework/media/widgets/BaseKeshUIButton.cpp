/*
 * Pointer events set or clear flag bits in buttonState, and the effects and callback lists run
 * alongside. OnUpdateState reduces the flags to one shown state and calls OnSetStateHandle when
 * that state changes or the call is forced. Hover and press handling depends on both the
 * component's enabled flag and its collider's. The static current marks the button whose list is
 * running, and a click arriving meanwhile is dropped.
 */
#include "framework/media/widgets/BaseKeshUIButton.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

bool BaseKeshUIButton::isEnabled() const {
    if (!enabled()) return false;
    // A 3D collider decides alone: when it is disabled the answer is false, even beside an enabled
    // 2D one.
    if (auto* c3 = GetComponent<Collider>()) return c3->enabled();
    if (auto* c2 = GetComponent<Collider2D>()) return c2->enabled();
    return false;
}

void BaseKeshUIButton::isEnabled(bool value) {
    if (value == isEnabled()) return;
    Behaviour* collider = GetComponent<Collider>();
    if (!collider) collider = GetComponent<Collider2D>();
    if (!collider) {
        SetEnabled(value);
        return;
    }
    collider->SetEnabled(value);
    // The buttons of one object share its collider, so each of them has to change its state.
    // ChangeState also drops their hover and pressed flags.
    for (auto* button : gameObject()->GetComponents<BaseKeshUIButton>())
        button->ChangeState(value ? State::Normal : State::Disabled, false);
}

void BaseKeshUIButton::AddState(State state, bool immediate) {
    int pos = static_cast<int>(state);
    // A flag that is already set ends here, so no update is sent.
    if (KeshTool::BitCheck(buttonState, pos)) return;
    buttonState = KeshTool::BitAdd(buttonState, pos);
    OnUpdateState(immediate);
}

void BaseKeshUIButton::RemoveState(State state, bool immediate) {
    int pos = static_cast<int>(state);
    if (!KeshTool::BitCheck(buttonState, pos)) return;
    buttonState = KeshTool::BitDel(buttonState, pos);
    OnUpdateState(immediate);
}

void BaseKeshUIButton::ChangeState(State state, bool immediate) {
    // Cleared directly and not through CleanState, so subclasses do not see a passing Normal. With
    // no bit left, AddState always goes on to OnUpdateState.
    buttonState = 0;
    AddState(state, immediate);
}

void BaseKeshUIButton::CleanState(bool immediate) {
    buttonState = 0;
    OnUpdateState(immediate);
}

bool BaseKeshUIButton::HasState(State state) const { return KeshTool::BitCheck(buttonState, static_cast<int>(state)); }

void BaseKeshUIButton::OnUpdateState(bool immediate, bool force) {
    // Disabled wins over Pressed, and Pressed over Hover. With hover and pressed set buttonState
    // is 3 and Pressed is shown; releasing leaves 1, which shows Hover again.
    State shown = State::Normal;
    if (HasState(State::Disabled))
        shown = State::Disabled;
    else if (HasState(State::Pressed))
        shown = State::Pressed;
    else if (HasState(State::Hover))
        shown = State::Hover;
    if (shown == mBtnState && !force) return;
    mBtnState = shown;
    OnSetStateHandle(shown, immediate);
}

void BaseKeshUIButton::InitEffects() {
    if (mInitDone) return;
    mInitDone = true;
    // A list filled beforehand is kept as it is. The search runs once, so effects added to the
    // object later are not picked up.
    if (!buttonEffects.empty()) return;
    for (auto* effect : gameObject()->GetComponents<BaseKeshButtonEffect>()) buttonEffects.push_back(Ptr<BaseKeshButtonEffect>(effect));
}

void BaseKeshUIButton::RunAsCurrent(const CallbackList<>& list) {
    current() = Ptr<BaseKeshUIButton>(this);
    list.Invoke();
    current() = nullptr;
}

void BaseKeshUIButton::OnHover(bool isOver, bool excuteEvent) {
    if (!isEnabled()) return;
    InitEffects();
    for (const auto& effect : buttonEffects)
        if (effect) effect->OnHover(isOver);
    if (isOver)
        AddState(State::Hover, false);
    else
        RemoveState(State::Hover, false);
    // Runs after the flag change, so a callback that asks for the state sees the new one.
    if (excuteEvent) RunAsCurrent(isOver ? onHoverIn : onHoverOut);
}

void BaseKeshUIButton::OnPress(bool isPressed, bool excuteEvent) {
    if (!isEnabled()) return;
    InitEffects();
    // Tells the effects whether a release should settle at the hover value or at rest.
    bool hover = HasState(State::Hover);
    for (const auto& effect : buttonEffects)
        if (effect) effect->OnPress(isPressed, hover);
    if (isPressed)
        AddState(State::Pressed, false);
    else
        RemoveState(State::Pressed, false);
    if (excuteEvent) RunAsCurrent(isPressed ? onPressDown : onPressUp);
}

Routine BaseKeshUIButton::FakeDownRoutine() {
    AddState(State::Pressed, true);
    co_await WaitForSeconds{0.25f};
    RemoveState(State::Pressed, true);
}

void BaseKeshUIButton::FakeDown() {
    if (!enabled()) return;
    InitEffects();
    // Otherwise the old run's release would cut the new press short. Its pressed flag may still be
    // set, in which case AddState does nothing and just the wait begins anew.
    if (mFakeDown) StopCoroutine(mFakeDown);
    mFakeDown = StartCoroutine(FakeDownRoutine());
}

void BaseKeshUIButton::OnEnabled() {
    InitEffects();
    // Not forced, so a button whose shown state has not changed sends nothing to OnSetStateHandle
    // here.
    if (isEnabled())
        OnUpdateState(true);
    else
        AddState(State::Disabled, true);
}

void BaseKeshUIButton::OnPointerEnter(PointerEventData& data) {
    KeshUIInput::OnPointerEnter(data);
    if (!IsLeft(data)) return;
    InitEffects();
    OnHover(true, true);
}

void BaseKeshUIButton::OnPointerExit(PointerEventData& data) {
    KeshUIInput::OnPointerExit(data);
    if (!IsLeft(data)) return;
    InitEffects();
    OnHover(false, true);
}

void BaseKeshUIButton::OnPointerDown(PointerEventData& data) {
    KeshUIInput::OnPointerDown(data);
    if (!IsLeft(data)) return;
    InitEffects();
    OnPress(true, true);
}

void BaseKeshUIButton::OnPointerUp(PointerEventData& data) {
    KeshUIInput::OnPointerUp(data);
    if (!IsLeft(data)) return;
    InitEffects();
    OnPress(false, true);
}

void BaseKeshUIButton::OnPointerClick(PointerEventData& data) {
    KeshUIInput::OnPointerClick(data);
    if (!IsLeft(data)) return;
    InitEffects();
    // Keeps a click raised from inside a running callback list from starting a second list.
    if (current()) return;
    RunAsCurrent(onClick);
}

}  // namespace kesh

KESH_TYPE(kesh::BaseKeshUIButton) {
    KESH_FIELDS(kesh::BaseKeshUIButton, onClick, onPressDown, onPressUp, onHoverIn, onHoverOut, buttonEffects);
    t.Method("FakeDown", &kesh::BaseKeshUIButton::FakeDown);
    t.Method("CleanState", &kesh::BaseKeshUIButton::CleanState);
}
