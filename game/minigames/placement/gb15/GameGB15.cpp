/*
 * Passes each rung bell to the rules and acts on the verdict: a solve reports the game, a due miss
 * shows the tip. Once solved_ is set, later rings no longer reach the rules.
 */
#include "game/minigames/placement/gb15/GameGB15.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gb15 {

void GameGB15::InitGame() {
    rules_ = Gb15Rules();
    if (target) seClock_ = std::make_unique<SpineEntity>(target.get());
}

void GameGB15::Rung(int id) {
    if (solved_) return;
    switch (rules_.Add(id)) {
        case Gb15Rules::Ring::Solved:
            solved_ = true;
            Unlock();
            break;
        case Gb15Rules::Ring::MissShowTip:
            // A close still pending from an earlier tip would cut this one short.
            CancelInvoke("CloseTip");
            if (tipG) tweenlib::DOFade(tipG.get(), 1.f, tipFade);
            // The delay runs from the start of the fade-in, so 0.3 s of the 2 s go on fading in.
            Invoke("CloseTip", tipSeconds);
            break;
        case Gb15Rules::Ring::Miss:
            break;
    }
}

void GameGB15::CloseTip() {
    if (tipG) tweenlib::DOFade(tipG.get(), 0.f, tipFade);
}

void GameGB15::OnClockClick() {
    if (lock_ || !seClock_) return;
    lock_ = true;
    seClock_->PlayAnimation("act1", false, SpineCompleteCallback(this, "clock", [this] { lock_ = false; }));
}

void GameGB15::OnDestroyed() {
    // The fade is keyed to the tip's group, not to this object, so it is ended by that key.
    if (tipG) tweenlib::Tweens::Kill(tipG.get());
    seClock_.reset();
    BaseMiniGame::OnDestroyed();
}

}  // namespace kesh::gb15

KESH_TYPE(kesh::gb15::GameGB15) {
    using T = kesh::gb15::GameGB15;
    KESH_FIELDS(T, target, clickAudioId, tipG);
    t.Method("BellUsed", &T::BellUsed);
    t.Method("OnClockClick", &T::OnClockClick);
    t.Method("CloseTip", &T::CloseTip);
}
