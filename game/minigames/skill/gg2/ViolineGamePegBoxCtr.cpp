/*
 * Shows the state of each phase through colour tweens on its string, the shared lines and the
 * head's fade. Up, Down and Pass record the state at once while the tweens catch up, and Pass
 * chains into Up for the following phase.
 */
#include "game/minigames/skill/gg2/ViolineGamePegBoxCtr.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gg2 {

namespace {
constexpr const char* kGg2StringNames[] = {"A", "D", "E", "G"};
}  // namespace

Graphic* ViolineGamePegBoxCtr::StringOf(int phase) const {
    return phase >= 0 && static_cast<size_t>(phase) < strings.size() ? strings[static_cast<size_t>(phase)].get() : nullptr;
}

std::string ViolineGamePegBoxCtr::StringState(int phase) const {
    return phase >= 0 && phase < 4 ? states_[static_cast<size_t>(phase)] : std::string();
}

// Each head swings to 1.16 in 0.3 s and back in another 0.3 s, without end.
void ViolineGamePegBoxCtr::Start() {
    for (Transform* head : {head_topT.get(), head_downT.get()}) {
        if (!head) continue;
        tweenlib::DOScale(head, pulseScale, pulseSeconds)->SetEase(tweenlib::Ease::OutQuad)->SetLoops(-1, tweenlib::LoopType::Yoyo);
    }
}

// The lines and the head react to any phase number. After the last phase, Pass(3) leads to Up(4):
// no string lights and lineSkin_ stays "G", yet the lines still take upColor and the head fades
// in.
void ViolineGamePegBoxCtr::Up(int phase) {
    if (phase >= 0 && phase < 4) {
        states_[static_cast<size_t>(phase)] = "up";
        if (Graphic* wire = StringOf(phase)) tweenlib::DOColor(wire, upColor, stringSeconds);
        lineSkin_ = kGg2StringNames[phase];
    }
    for (const auto& line : lines)
        if (line) tweenlib::DOColor(line.get(), upColor, stringSeconds);
    if (headG) tweenlib::DOFade(headG.get(), 1.f, headInSeconds);
}

void ViolineGamePegBoxCtr::Down(int phase) {
    if (phase >= 0 && phase < 4) states_[static_cast<size_t>(phase)] = "down";
    if (Graphic* wire = StringOf(phase)) tweenlib::DOColor(wire, downColor, stringSeconds);
    for (const auto& line : lines)
        if (line) tweenlib::DOColor(line.get(), downColor, stringSeconds);
    if (headG) tweenlib::DOFade(headG.get(), 0.f, headOutSeconds);
}

void ViolineGamePegBoxCtr::Pass(int phase) {
    if (phase >= 0 && phase < 4) states_[static_cast<size_t>(phase)] = "pass";
    Graphic* wire = StringOf(phase);
    // With no string to flash there is no tween to wait for, so the next phase lights up
    // immediately.
    if (!wire) {
        Up(phase + 1);
        return;
    }
    Ptr<ViolineGamePegBoxCtr> self(this);
    tweenlib::DOColor(wire, passColor, stringSeconds)->OnComplete([self, phase] {
        // The tween may finish after this object is gone, hence the check on self.
        if (self) self->Up(phase + 1);
    });
}

}  // namespace kesh::gg2

KESH_TYPE(kesh::gg2::ViolineGamePegBoxCtr) {
    using T = kesh::gg2::ViolineGamePegBoxCtr;
    KESH_FIELDS(T, strings, lines, headG, head_topT, head_downT, upColor, downColor, passColor);
}
