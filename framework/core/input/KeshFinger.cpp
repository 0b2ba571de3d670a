/*
 * Filters raw phases so that listeners get an OnDown before each OnUp. UpdatePhase runs first and
 * may change isDown; PostUpdate then compares it with wasDown and raises the event, so both must
 * be called once per frame in that order. Bad transitions are mended by a recursive call or
 * dropped with a warning.
 */
#include "framework/core/input/KeshFinger.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace kesh {

void KeshFinger::MovePosition(FingerPhase newPhase, Vector2 newPos) {
    prevPos = position;
    deltaPos = newPos - position;
    position = newPos;
    phase = newPhase;
}

void KeshFinger::WarnInvalid(FingerPhase newPhase) const {
    Debug::LogWarning("Invalid state FingerPhase transition from " + EnumToString(phase) + " to " + EnumToString(newPhase) +
                      " - Skipping.");
}

void KeshFinger::UpdatePhase(FingerPhase newPhase, Vector2 newPos) {
    // A repeated Moved or Stationary still stores the new position, so the delta stays that of one
    // frame.
    if (newPhase == phase) {
        if (phase == FingerPhase::Began || phase == FingerPhase::Ended)
            Debug::LogWarning("Duplicated FingerPhase." + EnumToString(phase) + " - skipping.");
        else if (phase != FingerPhase::None)
            MovePosition(newPhase, newPos);
        return;
    }
    if (newPhase == FingerPhase::None && phase != FingerPhase::Ended) {
        Debug::LogWarning("Correcting bad FingerPhase transition (FingerPhase.Ended skipped)");
        // The source lost the finger without an end, so the end is made here and OnUp still fires;
        // the next None then clears the phase.
        UpdatePhase(FingerPhase::Ended, prevPos);
        return;
    }
    if (isDown) {
        switch (newPhase) {
            case FingerPhase::Began:
                WarnInvalid(newPhase);
                break;
            case FingerPhase::Ended:
                isDown = false;
                // The position is left alone, so OnUp handlers read the last place the finger was
                // held.
                phase = FingerPhase::Ended;
                break;
            case FingerPhase::Moved:
            case FingerPhase::Stationary:
                MovePosition(newPhase, newPos);
                break;
            case FingerPhase::None:
                phase = FingerPhase::None;
                break;
        }
        return;
    }
    switch (newPhase) {
        case FingerPhase::Moved:
        case FingerPhase::Stationary:
            Debug::LogWarning("Correcting bad FingerPhase transition (FingerPhase.Began skipped)");
            // The start position and start time are taken from this late start.
            UpdatePhase(FingerPhase::Began, newPos);
            break;
        case FingerPhase::Ended:
            WarnInvalid(newPhase);
            break;
        case FingerPhase::None:
            phase = FingerPhase::None;
            break;
        case FingerPhase::Began:
            startPos = newPos;
            isDown = true;
            startTime = Time::time();
            MovePosition(newPhase, newPos);
            break;
    }
}

void KeshFinger::PostUpdate() {
    if (isDown != wasDown) {
        if (isDown)
            OnDown.Invoke(this);
        else
            OnUp.Invoke(this);
    }
    wasDown = isDown;
}

}  // namespace kesh
