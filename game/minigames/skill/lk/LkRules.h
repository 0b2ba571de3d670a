#pragma once
// The rules of the wheel lock: the wheels against the lock's code, and the tick of a slider (one
// tick sound per tenth reached, at most one per busy spell).

#include <vector>

namespace kesh::lk {

// Every position of the code is shown by its wheel (an empty code is always right; a code
// position without a wheel never is).
bool CodeMatches(const std::vector<int>& shown, const std::vector<int>& code);

// One slider's tick state: the last tenth that ticked and the busy flag of its spell.
struct SliderTick {
    int last = 0;
    bool busy = false;

    // A value change; true when it ticks. Ignored while busy; otherwise the spell starts (the
    // caller clears `busy` after it) and a new tenth ticks.
    bool Change(float value);
};

}  // namespace kesh::lk
