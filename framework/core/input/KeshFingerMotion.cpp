/*
 * Steps each finger's motion state after the fingers are updated and turns state changes into
 * events. OnUpdate picks the new state from the finger's phase and its distance to anchorPos, then
 * RaiseEvents compares it with prevState, which must be stored only afterwards.
 */
#include "framework/core/input/KeshFingerMotion.h"

#include "engine/time/Time.h"
#include "framework/core/input/KeshInputManager.h"

namespace kesh {

void KeshFGComponent::Init() {
    OnInit();
    KeshInputManager::OnFingersUpdated().Add(Delegate<void()>(this, &KeshFGComponent::FrameStep));
}

float KeshFingerMotion::ElapsedStationaryTime() const { return Time::time() - stationaryStartTime; }

void KeshFingerMotion::OnUpdate() {
    if (!finger) return;
    if (finger->IsDown()) {
        // The motion keeps its own wasDown because PostUpdate has already made the finger's
        // WasDown equal to IsDown.
        if (!wasDown) {
            moves = 0;
            anchorPos = finger->Position();
            state = MotionState::Stationary;
        }
        if (finger->Phase() == FingerPhase::Moved) {
            if (state != MotionState::Moving) {
                Vector2 travel = finger->Position() - anchorPos;
                // With a threshold of 5, a travel of (3, 4) gives 25 >= 25 and starts the move;
                // (3, 3) gives 18 and does not.
                state = travel.SqrMagnitude() >= MoveThreshold * MoveThreshold ? MotionState::Moving : MotionState::Stationary;
            }
        } else {
            state = MotionState::Stationary;
        }
    } else {
        state = MotionState::None;
    }
    RaiseEvents();
    prevState = state;
    wasDown = finger->IsDown();
}

void KeshFingerMotion::RaiseEvents() {
    if (state != prevState) {
        if (prevState == MotionState::Stationary) {
            RaiseOnStationaryEnd();
        } else if (prevState == MotionState::Moving) {
            RaiseOnMoveEnd();
            // A new move must again cover the full threshold from here.
            anchorPos = finger->Position();
        }
        if (state == MotionState::Stationary) {
            stationaryStartTime = Time::time();
            RaiseOnStationaryBegin();
        } else if (state == MotionState::Moving) {
            RaiseOnMoveBegin();
            ++moves;
        }
    }
    if (state == MotionState::Moving)
        RaiseOnMove();
    else if (state == MotionState::Stationary)
        RaiseOnStationary();
}

}  // namespace kesh
