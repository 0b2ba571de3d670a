#pragma once
// Bead: one bead of the chain lock. Its links name its current neighbours and its right
// neighbour in the solved chain; a left click (or the first finger) hands it to the control.
// Selected, it shows its outline and is drawn on top.

#include <string>

#include "engine/core/GameObject.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh::bead {

class BeadChangeControl;

class Bead : public KeshUIInput {
    KESH_OBJECT(Bead, KeshUIInput)
public:
    Ptr<BeadChangeControl> beadChangeControl;
    Ptr<Bead> leftBead;
    Ptr<Bead> rightBead;
    Ptr<Bead> trueRightBead;
    // Shown while the bead is selected.
    Ptr<GameObject> outline;
    bool inRightPos = false;

    void OnAwake() override;
    void OnPointerClick(PointerEventData& data) override;

    void ShowOutLine(bool show);
    // The delayed report of a solving swap.
    void OnUnlock();
};

}  // namespace kesh::bead
