#pragma once
// Tv53gRules: the television's two eight-position knobs and its power state. A knob click moves
// the knob on by one (after 7 it returns to 0); both knobs at 0 give the normal programme, a knob
// pair listed for the room's year tunes a hidden programme (recorded under its key), any other pair
// gives the other-channel picture. While the set is off nothing is tuned.

#include <optional>
#include <string_view>

namespace kesh::tv53g {

// A hidden programme: its animation and the key recorded as found.
struct Programme {
    int year = 0;
    int knob = 0;
    int knob2 = 0;
    std::string_view animation;
    std::string_view key;
};

// What the screen shows for a knob position.
enum class Channel { Normal, Hidden, Other };

// The caption an animation event acts on, and the alpha it fades to.
struct CaptionAction {
    int caption = -1;  // 0 the first caption, 1 the second, -1 none
    float alpha = 0;
};

class Tv53gRules {
public:
    static constexpr int Positions = 8;

    explicit Tv53gRules(int year = 52) : year_(year) {}

    // The hidden programme of (year, knob, knob2), or none.
    static std::optional<Programme> FindProgramme(int year, int knob, int knob2);
    // The knob's local angle in degrees for a position 0..7.
    static float KnobAngle(int count);
    // The audio id an animation event plays, or empty.
    static std::string_view SoundFor(std::string_view eventName);
    static CaptionAction CaptionFor(std::string_view doType);

    int Year() const { return year_; }
    int Count(int knobIndex) const { return knobIndex == 0 ? count_ : count2_; }
    bool Closed() const { return closed_; }

    // Moves knob 0 or 1 on by one position; answers the new position.
    int Turn(int knobIndex);
    // Flips the power; answers true when the set is now on.
    bool TogglePower();

    Channel CurrentChannel() const;
    // The programme tuned now (none while off or on another channel).
    std::optional<Programme> Tuned() const;

private:
    int year_;
    int count_ = 0;
    int count2_ = 0;
    bool closed_ = false;
};

}  // namespace kesh::tv53g
