/*
 * Plays a letter's animations one click at a time. An accepted click sets _busy and starts a step;
 * the animation's completion callback calls StepEnded, which shows the pose, moves the counter on
 * and takes clicks again. Until OnStart has built the skeleton wrapper, clicks do nothing.
 */
#include "game/minigames/board/gg20/GG20LetterCtrl.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::gg20 {

GG20LetterCtrl::GG20LetterCtrl() = default;
GG20LetterCtrl::~GG20LetterCtrl() = default;

void GG20LetterCtrl::OnStart() {
    BaseObject::OnStart();
    if (letterT) _seLetter = std::make_unique<SpineEntity>(letterT.get());
}

void GG20LetterCtrl::OnPointerClick(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    OnClick();
}

void GG20LetterCtrl::OnClick() {
    if (_busy || !_seLetter) return;
    _busy = true;
    // The callback carries its own copy of the step, which picks the pose and the next count.
    const int step = _i;
    _seLetter->PlayAnimation("act" + std::to_string(step + 1), false,
                             SpineCompleteCallback(this, "letter step", [this, step] { StepEnded(step); }));
    if (!au_pick.empty()) AudioSystem::PlayAudioWith(au_pick);
}

void GG20LetterCtrl::StepEnded(int step) {
    // Steps count from 0 but animation names from 1: step 0 plays "act1" then "loop2", and step 4
    // plays "act5" then "loop6".
    if (_seLetter) _seLetter->PlayAnimation("loop" + std::to_string(step + 2), false);
    if (step + 1 >= Steps) {
        // Read to the end: the letter stays busy for good.
        GameStatusExtension::SetStatus(endParam);
        return;
    }
    _i = step + 1;
    _busy = false;
}

}  // namespace kesh::gg20

KESH_TYPE(kesh::gg20::GG20LetterCtrl) { KESH_FIELDS(kesh::gg20::GG20LetterCtrl, letterT, endParam, au_pick); }
