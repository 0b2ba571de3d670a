#pragma once
// KeshFGComponent: a per-frame step of one finger, run after every finger was updated.
// KeshFingerMotion: tells a standing finger from a moving one by its distance from an anchor.

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/core/input/KeshFinger.h"

namespace kesh {

class KeshFGComponent {
public:
    virtual ~KeshFGComponent() = default;
    virtual void OnInit() {}
    virtual void OnUpdate() = 0;

    // Runs OnInit, then hooks OnUpdate to KeshInputManager::OnFingersUpdated.
    void Init();

private:
    void FrameStep() { OnUpdate(); }
};

class KeshFingerMotion : public KeshFGComponent {
public:
    enum class MotionState { None = 0, Stationary = 1, Moving = 2 };
    using EventDelegate = Delegate<void(KeshFingerMotion*)>;

    Event<void(KeshFingerMotion*)> OnMoveBegin, OnMove, OnMoveEnd;
    Event<void(KeshFingerMotion*)> OnStationaryBegin, OnStationary, OnStationaryEnd;

    // Pixels the finger must travel from the anchor to count as moving.
    float MoveThreshold = 5;

    void OnUpdate() override;
    virtual KeshFinger* Finger() const { return finger; }
    virtual void Finger(KeshFinger* watched) { finger = watched; }

    MotionState State() const { return state; }
    MotionState PreviousState() const { return prevState; }
    int Moves() const { return moves; }
    void Moves(int count) { moves = count; }
    bool Moved() const { return moves > 0; }
    bool WasMoving() const { return prevState == MotionState::Moving; }
    bool Moving() const { return state == MotionState::Moving; }
    float ElapsedStationaryTime() const;
    Vector2 AnchorPos() const { return anchorPos; }
    void AnchorPos(Vector2 anchor) { anchorPos = anchor; }

    void RaiseOnMoveBegin() { Raise(OnMoveBegin); }
    void RaiseOnMove() { Raise(OnMove); }
    void RaiseOnMoveEnd() { Raise(OnMoveEnd); }
    void RaiseOnStationaryBegin() { Raise(OnStationaryBegin); }
    void RaiseOnStationary() { Raise(OnStationary); }
    void RaiseOnStationaryEnd() { Raise(OnStationaryEnd); }

private:
    void RaiseEvents();
    void Raise(const Event<void(KeshFingerMotion*)>& e) {
        if (!e.IsEmpty()) e.Invoke(this);
    }

    KeshFinger* finger = nullptr;
    MotionState state = MotionState::None;
    MotionState prevState = MotionState::None;
    int moves = 0;
    float stationaryStartTime = 0;
    // Where the current standing spell began: the press position or the last move end.
    Vector2 anchorPos;
    bool wasDown = false;
};

}  // namespace kesh
