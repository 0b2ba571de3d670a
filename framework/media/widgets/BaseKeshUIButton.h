#pragma once
// BaseKeshUIButton: a button for scene objects and UI elements. It keeps hover, pressed and
// disabled flags from pointer events (left button or touch only), runs callback lists on click,
// press, release, hover-in and hover-out, tells the effect components of its object, and hands
// each change of the shown state to OnSetStateHandle.

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "framework/media/widgets/BaseKeshButtonEffect.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh {

class BaseKeshUIButton : public KeshUIInput {
    KESH_OBJECT(BaseKeshUIButton, KeshUIInput)
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // The button whose callback list is running.
    static Ptr<BaseKeshUIButton>& current() { return Run().current; }

    CallbackList<> onClick;
    CallbackList<> onPressDown;
    CallbackList<> onPressUp;
    CallbackList<> onHoverIn;
    CallbackList<> onHoverOut;
    bool mInitDone = false;
    // State s is the bit 1 << (s - 1); Normal maps to bit 31.
    int buttonState = 0;
    State mBtnState = State::Normal;
    std::vector<Ptr<BaseKeshButtonEffect>> buttonEffects;

    // Enabled with an enabled 3D collider, else an enabled 2D collider; false without collider.
    bool isEnabled() const;
    void isEnabled(bool value);

    void AddState(State state, bool immediate);
    void RemoveState(State state, bool immediate);
    void ChangeState(State state, bool immediate);
    void CleanState(bool immediate);
    bool HasState(State state) const;
    void OnUpdateState(bool immediate, bool force = false);

    void OnHover(bool isOver, bool excuteEvent = true);
    void OnPress(bool isPressed, bool excuteEvent = true);
    // Shows a press for 0.25 s without effects or callbacks; a second call restarts it.
    void FakeDown();

    void OnEnabled() override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    virtual void OnSetStateHandle(State /*state*/, bool /*immediate*/) {}

protected:
    void InitEffects();
    // Runs one list with current set to this button.
    void RunAsCurrent(const CallbackList<>& list);

private:
    static bool IsLeft(const PointerEventData& data) { return !IsMiddleMouse(data) && !IsRightMouse(data); }
    Routine FakeDownRoutine();
    RoutineHandle mFakeDown;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<BaseKeshUIButton> current;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::BaseKeshUIButton::State, "Normal", "Hover", "Pressed", "Disabled")
