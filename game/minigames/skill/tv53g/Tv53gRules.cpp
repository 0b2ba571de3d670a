/*
 * Works out what the television shows from two knob counts, a power flag and the year. Turn and
 * TogglePower change that state, CurrentChannel and Tuned read it, and the lookups search the
 * fixed tables below from the top. A year without rows in the programme table has no hidden
 * channel.
 */
#include "game/minigames/skill/tv53g/Tv53gRules.h"

#include <array>

namespace kesh::tv53g {

namespace {

constexpr std::array<Programme, 5> kTv53gProgrammes{{
    {52, 2, 6, "lop1", "52g_tv1"},
    {52, 5, 4, "lop2", "52g_tv2"},
    {53, 3, 6, "lop3", "53g_tv1"},
    {53, 6, 0, "lop4", "53g_tv2"},
    {53, 4, 1, "lop5", "53g_tv3"},
}};

struct Tv53gSound {
    std::string_view eventName;
    std::string_view audioId;
};

constexpr std::array<Tv53gSound, 8> kTv53gSounds{{
    {"bgm52", "G62_电视广告背景音"},
    {"bgm53", "G63_电视广告背景音"},
    {"Chapter4/1962G/G62_侦探", "G62_侦探"},
    {"Chapter4/1962G/G62_宇宙背景音", "G62_宇宙背景音"},
    {"Chapter4/1962G/G62_狮子打呼声", "G62_狮子打呼声"},
    {"Chapter4/1962G/G62_老鼠说话", "G62_老鼠说话"},
    {"Chapter4/1962G/G62_老鼠说话2", "G62_老鼠说话2"},
    {"Chapter4/1962G/G62_诡异的背景音", "G62_诡异的背景音"},
}};

}  // namespace

std::optional<Programme> Tv53gRules::FindProgramme(int year, int knob, int knob2) {
    for (const Programme& p : kTv53gProgrammes)
        if (p.year == year && p.knob == knob && p.knob2 == knob2) return p;
    return std::nullopt;
}

// Counts 0 to 4 give 0 to -180 degrees; with eight positions 5, 6 and 7 give 135, 90 and 45, the
// same directions as -225, -270 and -315.
float Tv53gRules::KnobAngle(int count) {
    if (count <= 4) return -45.0f * static_cast<float>(count);
    return 45.0f * static_cast<float>(Positions - count);
}

std::string_view Tv53gRules::SoundFor(std::string_view eventName) {
    for (const Tv53gSound& s : kTv53gSounds)
        if (s.eventName == eventName) return s.audioId;
    return {};
}

CaptionAction Tv53gRules::CaptionFor(std::string_view doType) {
    if (doType == "t1In") return {0, 1};
    if (doType == "t1Out") return {0, 0};
    if (doType == "t2In") return {1, 1};
    if (doType == "t2Out") return {1, 0};
    return {};
}

// After the last position the count wraps to 0. An index other than 0 turns the second knob.
int Tv53gRules::Turn(int knobIndex) {
    int& c = knobIndex == 0 ? count_ : count2_;
    c = (c + 1) % Positions;
    return c;
}

bool Tv53gRules::TogglePower() {
    closed_ = !closed_;
    return !closed_;
}

// The rest position is tested first, so a table row at 0, 0 would not be reached. The power is
// left out here; Tuned checks it.
Channel Tv53gRules::CurrentChannel() const {
    if (count_ == 0 && count2_ == 0) return Channel::Normal;
    return FindProgramme(year_, count_, count2_) ? Channel::Hidden : Channel::Other;
}

std::optional<Programme> Tv53gRules::Tuned() const {
    if (closed_) return std::nullopt;
    return FindProgramme(year_, count_, count2_);
}

}  // namespace kesh::tv53g
