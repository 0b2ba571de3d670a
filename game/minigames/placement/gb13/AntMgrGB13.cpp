/*
 * Chains one-shot skeleton animations through completion callbacks, while cycle_ decides what may
 * play next. The idle chain restarts itself until a click is noted; after that, animations start
 * from OnClick alone.
 */
#include "game/minigames/placement/gb13/AntMgrGB13.h"

namespace kesh::gb13 {

void AntMgrGB13::OnStart() {
    if (target) seAnt_ = std::make_unique<SpineEntity>(target.get());
    Idle();
}

// An index outside `act` gives an empty name, so a list shorter than the cycle's three entries is
// not read past its end.
std::string AntMgrGB13::ActAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < act.size() ? act[static_cast<size_t>(index)] : std::string();
}

void AntMgrGB13::Idle() {
    if (!seAnt_ || !cycle_.BeginIdle()) return;
    seAnt_->PlayAnimation(act0, false, SpineCompleteCallback(this, "idle act0", [this] {
        seAnt_->PlayAnimation(ActAt(0), false, SpineCompleteCallback(this, "idle act", [this] {
            // EndIdle has to come before Idle: after a click BeginIdle refuses without touching
            // the busy flag, and a cycle left busy would swallow every later click.
            cycle_.EndIdle();
            Idle();
        }));
    }));
}

void AntMgrGB13::OnClick() {
    std::optional<int> index = cycle_.Click();
    if (!index || !seAnt_) return;
    if (clickArea) clickArea->SetActive(false);
    const int chosen = *index;
    seAnt_->PlayAnimation(act0, false, SpineCompleteCallback(this, "click act0", [this, chosen] {
        seAnt_->PlayAnimation(ActAt(chosen), false, SpineCompleteCallback(this, "click act", [this] {
            // The index moves on only when the animation has ended, ready for the next click.
            cycle_.EndClick();
            seAnt_->PlayAnimation(emptyLoop, false);
            if (clickArea) clickArea->SetActive(true);
        }));
    }));
}

void AntMgrGB13::OnDestroyed() {
    seAnt_.reset();
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb13

KESH_TYPE(kesh::gb13::AntMgrGB13) {
    using T = kesh::gb13::AntMgrGB13;
    KESH_FIELDS(T, clickArea, target, act0, act, emptyLoop);
    t.Method("OnClick", &T::OnClick);
}
