/*
 * Drives a chain of beads on screen from index-based rules. OnAwake turns the beads' links into
 * indices for BeadRules; after that rules_ holds the order, and the beads' own links and positions
 * follow it. A click goes through the rules first, then either moves the outline or glides two
 * beads, writes the links back and judges the chain. A solving swap comes back through the bead's
 * delayed OnUnlock, which calls SetStatus.
 */
#include "game/minigames/board/bead/BeadChangeControl.h"

#include <utility>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/bead/Bead.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::bead {

void BeadChangeControl::OnAwake() {
    BaseObject::OnAwake();
    std::vector<BeadRules::Links> links(beads.size());
    for (size_t i = 0; i < beads.size(); ++i) {
        Bead* bead = beads[i].get();
        // A null entry keeps the default links, where right and trueRight are both None, so it
        // counts as in place and does not hold the lock shut.
        if (!bead) continue;
        bead->beadChangeControl = Ptr<BeadChangeControl>(this);
        links[i] = {IndexOf(bead->leftBead.get()), IndexOf(bead->rightBead.get()), IndexOf(bead->trueRightBead.get())};
    }
    rules_ = BeadRules(std::move(links));
    // A chain that starts out solved only sets the flag here; the delayed report is started from
    // Click.
    canOpen = rules_.Judge();
}

int BeadChangeControl::IndexOf(const Bead* bead) const {
    if (!bead) return BeadRules::None;
    for (size_t i = 0; i < beads.size(); ++i)
        if (beads[i].get() == bead) return static_cast<int>(i);
    return BeadRules::None;
}

Bead* BeadChangeControl::At(int index) const {
    return index >= 0 && index < static_cast<int>(beads.size()) ? beads[static_cast<size_t>(index)].get() : nullptr;
}

void BeadChangeControl::SetCurrentSelect(Bead* bead) {
    Bead* old = currentSelect.get();
    if (old == bead) return;
    if (old) old->ShowOutLine(false);
    if (bead) bead->ShowOutLine(true);
    currentSelect = Ptr<Bead>(bead);
}

void BeadChangeControl::Click(Bead* bead) {
    // A click while two beads glide would send them from half-way places.
    if (Swapping()) return;
    int index = IndexOf(bead);
    BeadRules::Press press = rules_.Pressed(index);
    if (press == BeadRules::Press::Ignored) return;
    if (press != BeadRules::Press::Swapped) {
        // After a deselecting press Selected() is None, so At gives null and the outline goes off.
        SetCurrentSelect(At(rules_.Selected()));
        return;
    }
    Bead* other = At(rules_.SwappedWith());
    if (!other) return;
    // The place is read before the first glide starts, since that glide moves the bead away from
    // it.
    Vector3 here = bead->transform()->position();
    Glide(bead, other->transform()->position());
    Glide(other, here);
    SetCurrentSelect(nullptr);
    WriteLinks();
    if (!switchAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(switchAudioId);
    JudgeToWin();
    // Invoke takes the method by name, so the string must match the one registered for Bead.
    if (canOpen) bead->Invoke("OnUnlock", statusDelay);
}

void BeadChangeControl::Glide(Bead* bead, Vector3 to) {
    // A swap raises the count to 2 and each finished glide takes one off, so clicks count again
    // only when both have ended.
    ++swapping_;
    auto* tween = tweenlib::DOMove(bead->transform(), to, swapSeconds);
    tween->SetTarget(bead);
    tween->OnComplete([self = Ptr<BeadChangeControl>(this)] {
        if (self && self->swapping_ > 0) --self->swapping_;
    });
}

void BeadChangeControl::WriteLinks() {
    for (int i = 0; i < rules_.Count(); ++i) {
        Bead* bead = At(i);
        if (!bead) continue;
        bead->leftBead = Ptr<Bead>(At(rules_.At(i).left));
        bead->rightBead = Ptr<Bead>(At(rules_.At(i).right));
    }
}

void BeadChangeControl::JudgeToWin() {
    canOpen = false;
    for (int i = 0; i < rules_.Count(); ++i) {
        Bead* bead = At(i);
        bool inPlace = rules_.InRightPos(i);
        if (bead) bead->inRightPos = inPlace;
        if (!inPlace) return;
    }
    canOpen = true;
}

void BeadChangeControl::SetStatus() {
    if (SetStatusForm* form = GetComponent<SetStatusForm>()) form->CallToAdd();
}

}  // namespace kesh::bead

KESH_TYPE(kesh::bead::BeadChangeControl) {
    KESH_FIELDS(kesh::bead::BeadChangeControl, beads, switchAudioId, swapSeconds, statusDelay);
    t.Method("ClickOpenDiary", &kesh::bead::BeadChangeControl::ClickOpenDiary);
    t.Method("JudgeToWin", &kesh::bead::BeadChangeControl::JudgeToWin);
}
