#pragma once
// Gg23Rules: the magnet crane's knobs and its win line. Each held knob (0 up, 1 right, 2 down,
// 3 left) moves the magnet 2 units a physics step while the joint root is inside the limits on that
// side; knobs held together add up (a diagonal). The game is solved the first step the box stands
// above 480 (480 itself is not above). Knob ids off the four are ignored.

#include <array>

namespace kesh::gg23 {

struct Gg23Vec {
    float x = 0, y = 0;
    bool operator==(const Gg23Vec&) const = default;
};

class Gg23Rules {
public:
    static constexpr float StepSize = 2;
    static constexpr float LiftLine = 480;

    void Tag(int knob, bool held);
    bool Held(int knob) const { return knob >= 0 && knob < 4 && tag_[static_cast<size_t>(knob)]; }
    // This step's move of the magnet for the joint root at `joint` between `min` and `max`.
    Gg23Vec Move(Gg23Vec joint, Gg23Vec min, Gg23Vec max) const;
    // True the first step the box's height is above the line, never again.
    bool Judge(float boxY);
    bool Solved() const { return solved_; }

private:
    std::array<bool, 4> tag_{};
    bool solved_ = false;
};

}  // namespace kesh::gg23
