#pragma once
// Sg4Rules: the rotary telephone. The dial turns clockwise from rest (0, the same as 360) while
// the finger drags a hole towards the finger stop; it will not turn back from rest, ignores a
// short backward wobble, and stops where the hole meets the stop. Let go, the hole at the reading
// point gives the next digit and the dial runs back to rest. Six digits are compared with the
// numbers of the three phases (each accepted only while its phase status holds): a match starts
// that phase's conversation, any other six digits turn the number red and dialling starts over.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kesh::sg4 {

struct Sg4Point {
    float x = 0, y = 0;
};

// An angle brought into [0, 360).
float Sg4Normalize(float degrees);
// The angle of `p` seen from `centre`, counter-clockwise from the right, in [0, 360).
float Sg4AngleOf(Sg4Point p, Sg4Point centre);

class DialRules {
public:
    static constexpr float innerRadius = 120, outerRadius = 260;
    static constexpr float pressReach = 45, stopReach = 30, readReach = 40;
    static constexpr float returnSpeed = 360, lastLegSeconds = 0.5f, halfway = 181;

    explicit DialRules(float r0 = 1) : r0_(r0) {}

    // The hole pressed: the first within reach on both axes, else the second of the list.
    int PressedHole(const std::vector<Sg4Point>& holes, Sg4Point pointer) const;
    // Only a press on the ring (not the centre, not outside) can turn the dial.
    bool OnRing(Sg4Point pointer, Sg4Point centre) const;
    // The first hole at the reading point, or none.
    std::optional<int> HoleAt(const std::vector<Sg4Point>& holes, Sg4Point point) const;
    bool NearStop(Sg4Point hole, Sg4Point stop) const { return Within(hole, stop, stopReach); }

    void Begin(float pointerAngle) {
        includedAngle_ = pointerAngle - curAngle_;
        antiDirCount_ = 0;
    }
    // One drag move: `counterClockwise` from the last pointer direction, `holeAtStop` whether the
    // dragged hole touches the finger stop. True when the dial turned to the new angle.
    bool Drag(float pointerAngle, bool counterClockwise, bool holeAtStop);
    // Let go: the dial's angle as it was, then its state back to rest.
    float Release();

    // How the dial runs back from angle z.
    struct ReturnLeg {
        float to = 360, seconds = 0;
        bool easeIn = false;  // quadratic ease-in; else cubic ease-out
    };
    static std::vector<ReturnLeg> ReturnPlan(float z);

    float CurAngle() const { return curAngle_; }
    int AntiDirCount() const { return antiDirCount_; }

private:
    bool Within(Sg4Point a, Sg4Point b, float reach) const;
    float r0_;
    float curAngle_ = 0, includedAngle_ = 0;
    int antiDirCount_ = 0;
};

// The digits dialled and their test against the phases' numbers.
class PhoneNumber {
public:
    static constexpr int length = 6;
    static constexpr int cleared = -1;

    // Ignored (false) while a conversation runs.
    bool Add(int digit, bool talking);
    struct Check {
        int phase = -1;    // the phase matched, or -1
        bool red = false;  // six digits that were not taken: shown red, the next digit starts anew
    };
    // `numbers[k]` is accepted only while `open[k]`.
    Check Test(const std::array<std::vector<int>, 3>& numbers, const std::array<bool, 3>& open, bool talking);
    // The digits shown (the cleared places left out).
    std::string Shown() const;
    const std::vector<int>& Values() const { return values_; }

private:
    std::vector<int> values_;
};

// The wait after a line of `length` characters: its typing (0.1 s a character) and a second to
// read, at least 3 s; a speaker's first line waits for its background to fade in as well.
float LineWait(int length, bool firstOfSpeaker);
float TypingSeconds(int length);
// The hang-up sound plays in the third conversation before its sixth line.
bool HangUpBefore(int phase, int nextLine);

}  // namespace kesh::sg4
