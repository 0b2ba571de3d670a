#pragma once
// Gb13Rules: a dial of two rings, each standing at one of eight positions and turned one step per
// click (7 wraps to 0). Position p is a rotation of -45 p degrees (clockwise on screen); the dial
// is solved with both rings at their targets. Also the pieces' small models: the cover's skin for
// a position, the picture's drag limits and the ant's idle and click cycle.

#include <optional>
#include <string>

namespace kesh::gb13 {

struct Gb13Point {
    float x = 0, y = 0;
    bool operator==(const Gb13Point&) const = default;
};

class Gb13Rules {
public:
    static constexpr int Steps = 8;
    static constexpr float StepDegrees = 45;
    static constexpr const char* solvedSkin = "0";

    explicit Gb13Rules(int bigTarget = 3, int smallTarget = 6) : bigTarget_(bigTarget), smallTarget_(smallTarget) {}

    // The next position (7 wraps to 0); any value is first taken into 0 to 7.
    static int Next(int pos) { return Wrap(pos + 1); }
    static int Wrap(int pos) { return ((pos % Steps) + Steps) % Steps; }
    // The z angle of a position, in degrees.
    static float AngleOf(int pos) { return -StepDegrees * static_cast<float>(Wrap(pos)); }
    // The cover's skin after a ring reached a position: "1" to "8".
    static std::string SkinOf(int pos) { return std::to_string(Wrap(pos) + 1); }

    // One step of a ring; its new position.
    int TurnBig() { return big_ = Next(big_); }
    int TurnSmall() { return small_ = Next(small_); }
    int Big() const { return big_; }
    int Small() const { return small_; }
    int BigTarget() const { return bigTarget_; }
    int SmallTarget() const { return smallTarget_; }
    bool IsSolved() const { return big_ == Wrap(bigTarget_) && small_ == Wrap(smallTarget_); }

    // The picture's new anchored position after a drag event: the pointer's movement divided by
    // the canvas scale (a scale of 0 or less counts as 1), then clamped to at most `max` and at
    // least `min` on each axis (the lower limit wins where the two cross).
    static Gb13Point DragTo(Gb13Point current, Gb13Point pointerDelta, float factor, Gb13Point min, Gb13Point max);

private:
    int bigTarget_, smallTarget_;
    int big_ = 0, small_ = 0;
};

// The ant: an idle cycle (the first animation, then the first click animation) repeats until a
// click; the first click during a cycle only ends the loop, later clicks play the click
// animations in turn (0, 1, 2, 0, ...).
class Gb13AntCycle {
public:
    static constexpr int Animations = 3;

    // A new idle cycle starts: false once clicked.
    bool BeginIdle();
    void EndIdle() { busy_ = false; }
    // A click: the click animation to play, or none while an idle cycle runs.
    std::optional<int> Click();
    // A click animation ended: the next one is chosen.
    void EndClick() { index_ = (index_ + 1) % Animations; }

    bool Busy() const { return busy_; }
    bool Clicked() const { return clicked_; }
    int Index() const { return index_; }

private:
    bool busy_ = false, clicked_ = false;
    int index_ = 0;
};

}  // namespace kesh::gb13
