/*
 * Turns drags into dial angles and codes, and has the lock judged on each release. While dragged,
 * a dial follows the pointer; on release it takes its code at once and only then plays the
 * settling steps, each started by a timer when the one before is due to end. A run counter ties
 * those timers to their own release, so a new drag silences the old ones.
 */
#include "game/minigames/skill/clk/ClockControl.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/util/DOTimer.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/clk/ClkRules.h"

namespace kesh::clk {

bool ClockControl::IsUnlock() {
    std::vector<int> codes;
    // A missing dial counts as 0, which is no code of the solution, so the other codes keep their
    // places and the lock stays shut.
    for (const Ptr<TestClockDragControl>& dial : clocks) codes.push_back(dial ? dial->code : 0);
    return ClkRules::Solved(codes);
}

void ClockControl::PlayMoveAudio() {
    if (!moveAudioId.empty()) AudioSystem::PlayAudioWith(moveAudioId);
}

float TestClockDragControl::CurrentAngle() const { return ClkRules::Wrap(CurAngle); }

void TestClockDragControl::OnBeginDrag(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = data.pointerId == -1 || data.pointerId == 0;
    if (!first || data.button != InputButton::Left) return;
    KeshDragAround::OnBeginDrag(data);
}

void TestClockDragControl::Rotate(float angle) {
    Vector3 euler = transform()->localEulerAngles();
    euler.z = angle;
    transform()->SetLocalEulerAngles(euler);
}

void TestClockDragControl::OnDragAngleMoveHandle(float angle, int) {
    // A new turn stops the settling of the last.
    ++settleRun_;
    settling_ = false;
    // Without this the running settling tween would keep turning the dial against the pointer.
    tweenlib::Tweens::Kill(transform());
    CurAngle = angle;
    Rotate(angle);
}

void TestClockDragControl::OnDragAngleEndHandle(float angle, int) {
    const ClkNotch notch = ClkRules::Notch(angle);
    code = notch.code;
    // Notch 16 gives 360 here, which CurrentAngle wraps back to 0.
    CurAngle = notch.angle;
    Ptr<TestClockDragControl> self(this);
    if (clockControl) {
        // The code must be set before this, as IsUnlock reads it from the dials. The check can run
        // code that destroys this dial, so self is tested before any member is touched again.
        clockControl->CheckUnlock();
        if (!self) return;
        clockControl->PlayMoveAudio();
    }
    settleAngles_.clear();
    settleSeconds_.clear();
    for (const ClkStep& step : ClkRules::Settle(angle)) {
        settleAngles_.push_back(step.angle);
        settleSeconds_.push_back(step.seconds);
    }
    ++settleRun_;
    settling_ = true;
    SettleStep(0);
}

void TestClockDragControl::SettleStep(size_t index) {
    if (index >= settleAngles_.size()) {
        settling_ = false;
        return;
    }
    const int run = settleRun_;
    tweenlib::DOLocalRotate(transform(), Vector3{0, 0, settleAngles_[index]}, settleSeconds_[index]);
    // The timer cannot be recalled by a new drag, but the drag raises settleRun_, so the old run's
    // number no longer matches and its chain ends here.
    DOTimer::Timer(settleSeconds_[index], this, [this, run, index] {
        if (run == settleRun_) SettleStep(index + 1);
    });
}

}  // namespace kesh::clk

KESH_TYPE(kesh::clk::ClockControl) {
    using T = kesh::clk::ClockControl;
    KESH_FIELDS(T, clocks, moveAudioId);
    t.Method("PlayMoveAudio", &T::PlayMoveAudio);
}
KESH_TYPE(kesh::clk::TestClockDragControl) {
    KESH_FIELDS(kesh::clk::TestClockDragControl, clockControl, code, CurAngle);
}
