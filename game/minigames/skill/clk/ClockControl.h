#pragma once
// The three-dial clock lock. ClockControl: the game; solved when its dials, in list order, show
// the codes 1, 3 and 11 (judged after every turn of any dial), it reports with Unlock.
// TestClockDragControl: one dial, turned by dragging around its centre with the left button or
// the first finger while the game is controllable; let go, it takes the code of the nearest notch,
// has the lock judged, plays the turn's sound and settles on the notch.

#include <string>
#include <vector>

#include "framework/media/drag/KeshDragAround.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::clk {

class TestClockDragControl;

class ClockControl : public BaseMiniGame {
    KESH_OBJECT(ClockControl, BaseMiniGame)
public:
    std::vector<Ptr<TestClockDragControl>> clocks;
    std::string moveAudioId;

    bool IsUnlock() override;
    void PlayMoveAudio();
};

class TestClockDragControl : public KeshDragAround {
    KESH_OBJECT(TestClockDragControl, KeshDragAround)
public:
    Ptr<ClockControl> clockControl;
    // The notch shown, 1 to 16 (0 until the first turn unless the template sets it).
    int code = 0;
    float CurAngle = 0;

    float CurrentAngle() const override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDragAngleMoveHandle(float angle, int count) override;
    void OnDragAngleEndHandle(float angle, int count) override;
    bool Settling() const { return settling_; }

private:
    void Rotate(float angle);
    void SettleStep(size_t index);

    std::vector<float> settleAngles_;
    std::vector<float> settleSeconds_;
    bool settling_ = false;
    int settleRun_ = 0;
};

}  // namespace kesh::clk
