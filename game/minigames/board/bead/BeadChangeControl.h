#pragma once
// BeadChangeControl: the chain lock of beads. A click selects a bead; a click on a neighbour of
// the selection swaps the two (their places glide over `swapSeconds`). When every bead has its
// true right neighbour the lock can open, and the statuses of the SetStatusForm on this object
// are applied `statusDelay` after the solving swap (no Unlock); a later swap that breaks the
// order closes it again, and solving it again applies them again.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/bead/BeadRules.h"

namespace kesh::bead {

class Bead;

class BeadChangeControl : public BaseObject {
    KESH_OBJECT(BeadChangeControl, BaseObject)
public:
    std::vector<Ptr<Bead>> beads;
    std::string switchAudioId;
    float swapSeconds = 0.1f;
    float statusDelay = 0.3f;
    // True when the last judgement found every bead in place.
    bool canOpen = false;

    void OnAwake() override;

    Bead* CurrentSelect() const { return currentSelect.get(); }
    void SetCurrentSelect(Bead* bead);
    void Click(Bead* bead);
    void JudgeToWin();
    void ClickOpenDiary() { JudgeToWin(); }
    void SetStatus();

    const BeadRules& Rules() const { return rules_; }
    bool Swapping() const { return swapping_ > 0; }

private:
    int IndexOf(const Bead* bead) const;
    Bead* At(int index) const;
    void Glide(Bead* bead, Vector3 to);
    void WriteLinks();

    Ptr<Bead> currentSelect;
    BeadRules rules_;
    int swapping_ = 0;
};

}  // namespace kesh::bead
