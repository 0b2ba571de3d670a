#pragma once
// ScnRules: the rules of the rooms' small scene scripts, apart from their components: the spider's
// status steps, the click counter, the snow globe's two states, the album's cycling, the clock
// hands' angle and the hour sign's skin, the postcard's side per status value.

#include <optional>
#include <string>

namespace kesh::scn {

// The spider's status values: picked up, back at its place, clicked without a drag.
struct SpiderValues {
    static constexpr int dragged = 1, returned = 2, clicked = 5;
};

// The spider's steps: each gives the status value to write, or none.
class SpiderRules {
public:
    int Begin();
    // The spider has run back to its place after a drag.
    std::optional<int> Returned();
    // A click that was not a drag; ignored while dragged or running back.
    std::optional<int> Click() const;
    bool Dragging() const { return drag_; }

private:
    bool drag_ = false;
};

// A counter of clicks: each click while not busy counts; the `count`th sets the status and keeps
// the counter busy for good, the others play and clear when played.
class ClickCounter {
public:
    enum class Step { Ignored, Play, Reached };
    explicit ClickCounter(int count = 3) : count_(count) {}

    void Reset();
    Step Click();
    void Played();
    int Counter() const { return counter_; }
    bool Busy() const { return busy_; }

private:
    int count_;
    int counter_ = 0;
    bool busy_ = false;
};

// The snow globe: a click while not busy plays the act of the other state; its end starts the snow
// (the fall on its own track), whose end settles the globe again.
class SnowRules {
public:
    enum class Act { None, Snow, NoSnow };
    void Reset();
    Act Click();
    void ActEnded();
    void FallEnded();
    bool Snowing() const { return snowing_; }
    bool Busy() const { return busy_; }

private:
    bool snowing_ = false, busy_ = false;
};

// The album: the entry to play now, and the next counter (back to 0 after the last entry). No
// entry with no acts; a counter outside them starts again at 0.
struct AlbumStep {
    int play = -1;
    int next = 0;
};
AlbumStep AlbumNext(int counter, int count);

// A clock hand: the counter after a click (back to 0 at `limit`; a limit under 1 keeps it at 0),
// its z angle (30 degrees clockwise per step) and the hour sign's skin ("12" for 0).
int ClockNext(int counter, int limit);
float ClockAngle(int counter);
std::string HourSkin(int counter);

// The postcard's side for its status value: 4 closed, 2 open, any other leaves it as it stands.
enum class PostcardSide { Unchanged, Closed, Open };
struct PostcardValues {
    static constexpr int open = 2, closed = 4;
};
PostcardSide PostcardSideOf(int value);

}  // namespace kesh::scn
