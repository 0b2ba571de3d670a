#pragma once
// The violin game's rules: where the notes start and switch track, where each kind of note is
// pressed and released and what its goal shows, the hit window, the first live note of a track,
// and the progress through the four phases (a miss restarts the phase).

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kesh::gg2 {

constexpr float trackHeights[2] = {119.4f, -195.3f};
constexpr float noteStartX = -1130;
// A press or release counts within this distance of its target.
constexpr float hitWindow = 170;
// The sprite every goal shows after a miss.
constexpr int missSprite = 2;
constexpr int phaseCount = 4;

enum NoteType { Tap = 0, Hold = 1 };

struct Gg2Targets {
    float press = 0;
    float release = 0;
    float marker = 0;
};
// The press and release targets and the goal marker of a note type.
Gg2Targets TargetsOf(int type);
float TrackHeight(int track);
// The x past which a switching note changes track.
float SwitchX(int trackChangePosIndex);
// The skin of a sprite index: "a" to "e", else "default".
std::string SkinName(int spriteIndex);

// What a press of a track does to its first note at x.
enum class PressResult { Nothing, Hit, HoldStart, Miss };
PressResult JudgePress(int type, float x);
// A release of a pressed hold at x: right within the window of the release target.
bool ReleaseHits(float x);
// The note is past its target (the release target while its hold is pressed) by more than the window.
bool PassedBy(int type, float x, bool holding);
// The width of a pressed hold's progress bar.
float HoldProgress(float x);

// A live note as the first-note search sees it.
struct Gg2NoteState {
    int track = 0;
    bool idle = false;
};
// The index of the first note on the track that is not idle, or -1.
int FirstOnTrack(const std::vector<Gg2NoteState>& notes, int track);

// What a goal shows: a sprite index (-1 the hold goal) at an x.
struct Gg2GoalShow {
    int sprite = 0;
    float x = 0;
    bool operator==(const Gg2GoalShow&) const = default;
};
// The goal's new look for its first note, or none when it stays: a tap of the sprite it already
// shows as a tap, or a hold while a hold is pressed.
std::optional<Gg2GoalShow> GoalFor(int noteType, int noteSprite, int shownType, int shownSprite, bool holding);

// The phases' progress. Phases 0 to 3 hold the given counts of notes; a later phase has 99.
class Gg2Progress {
public:
    enum class Step { Continue, PhaseDone, Finished };

    explicit Gg2Progress(std::array<int, phaseCount> counts = {}) : counts_(counts) {}

    int NotesIn(int phase) const;
    int Phase() const { return phase_; }
    int Count() const { return count_; }
    int NextNote() const { return noteI_; }
    bool MoreToCreate() const { return noteI_ < NotesIn(phase_); }
    void Created() { ++noteI_; }
    // A note played right: the phase ends when its last note is; the game after phase 3.
    Step Right();
    // A miss: the phase starts again from its first note.
    void Miss();

private:
    std::array<int, phaseCount> counts_;
    int phase_ = 0;
    int count_ = 0;
    int noteI_ = 0;
};

}  // namespace kesh::gg2
