/*
 * Judges notes by their x alone: notes move towards larger x, and each function compares a
 * position with the targets of the note's type. Gg2Progress knows nothing of positions; it counts
 * the notes created and those played right in the current phase.
 */
#include "game/minigames/skill/gg2/Gg2Rules.h"

#include <cmath>

namespace kesh::gg2 {

Gg2Targets TargetsOf(int type) {
    switch (type) {
        case Tap:
            return {820, 1040, 820};
        case Hold:
            return {422, 862, 642};
        default:
            return {-220, 220, 0};
    }
}

float TrackHeight(int track) { return trackHeights[track == 1 ? 1 : 0]; }

float SwitchX(int trackChangePosIndex) {
    switch (trackChangePosIndex) {
        case 0:
            return -549;
        case 1:
            return -25;
        default:
            return 0;
    }
}

std::string SkinName(int spriteIndex) {
    static constexpr const char* kGg2Skins[] = {"a", "b", "c", "d", "e"};
    return spriteIndex >= 0 && spriteIndex < 5 ? kGg2Skins[spriteIndex] : "default";
}

PressResult JudgePress(int type, float x) {
    if (type != Tap && type != Hold) return PressResult::Nothing;
    // The edge itself misses: a tap, with target 820, is hit between 650 and 990 but not at
    // either.
    if (std::abs(x - TargetsOf(type).press) >= hitWindow) return PressResult::Miss;
    return type == Tap ? PressResult::Hit : PressResult::HoldStart;
}

bool ReleaseHits(float x) { return std::abs(x - TargetsOf(Hold).release) < hitWindow; }

bool PassedBy(int type, float x, bool holding) {
    const Gg2Targets t = TargetsOf(type);
    // An untouched hold has passed beyond 422 + 170 = 592, a pressed one only beyond 862 + 170 =
    // 1032.
    return x > (holding ? t.release : t.press) + hitWindow;
}

// Gives 60 at the press target 422 and 500 at the release target 862; a press at 300 gives -62.
float HoldProgress(float x) { return x - TargetsOf(Hold).press + 60; }

// First means first in the vector, whatever the x, so the caller's order decides.
int FirstOnTrack(const std::vector<Gg2NoteState>& notes, int track) {
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i].track == track && !notes[i].idle) return static_cast<int>(i);
    return -1;
}

std::optional<Gg2GoalShow> GoalFor(int noteType, int noteSprite, int shownType, int shownSprite, bool holding) {
    if (noteType == Tap && shownType == Tap && noteSprite == shownSprite) return std::nullopt;
    if (noteType == Hold && holding) return std::nullopt;
    if (noteType == Tap) return Gg2GoalShow{noteSprite, TargetsOf(Tap).marker};
    if (noteType == Hold) return Gg2GoalShow{-1, TargetsOf(Hold).marker};
    return Gg2GoalShow{0, TargetsOf(noteType).marker};
}

int Gg2Progress::NotesIn(int phase) const {
    return phase >= 0 && phase < phaseCount ? counts_[static_cast<size_t>(phase)] : 99;
}

Gg2Progress::Step Gg2Progress::Right() {
    ++count_;
    // With 3 notes in the phase, the first two calls return Continue and the third resets both
    // counters and moves on. After the last phase `phase_` is 4, for which NotesIn gives 99.
    if (count_ < NotesIn(phase_)) return Step::Continue;
    count_ = 0;
    noteI_ = 0;
    ++phase_;
    return phase_ > phaseCount - 1 ? Step::Finished : Step::PhaseDone;
}

// `phase_` is left alone, so phases already done are not played again.
void Gg2Progress::Miss() {
    noteI_ = 0;
    count_ = 0;
}

}  // namespace kesh::gg2
