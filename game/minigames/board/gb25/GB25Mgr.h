#pragma once
// GB25Mgr: the weed trap's turns. Each placement of a weed on a new anchor cell, once the insect
// is awake, gives it one step (the board is busy meanwhile): a trapped insect calls Unlock of the
// BaseMiniGame on this object and the board stays busy; an escaped one sends every weed back to
// the tray after `escapeWait` seconds and the insect home, and play resumes `resumeWait` later;
// any other step frees the board after `stepWait`. Shows the cells a dragged weed would cover
// with the marks of its pool.

#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb25/GB25Data.h"
#include "game/minigames/board/gb25/Gb25Rules.h"
#include "game/minigames/board/gb25/InsectObj.h"

namespace kesh::gb25 {

class WeedObj;

class GB25Mgr : public BaseObject {
    KESH_OBJECT(GB25Mgr, BaseObject)
public:
    Ptr<GB25Data> dataMgr;
    Ptr<InsectObj> insectObj;
    // The placement marks and the colour of a shown one.
    std::vector<Ptr<Graphic>> markBgs;
    Color color{46.f / 255, 46.f / 255, 46.f / 255, 90.f / 255};
    float stepWait = 0.3f;
    float escapeWait = 1.f;
    float resumeWait = 0.5f;

    // Every weed under the child "G", inactive ones included.
    std::vector<Ptr<WeedObj>> weedObjs;

    void OnAwake() override;

    // The insect wakes: its start cell blocked, turns from now on.
    void EggUsed();
    // The insect's turn after a placement.
    void Begin();
    // Every weed and the insect back to their start, the start cell blocked again.
    void Back();
    void NotBusy();
    // After an escape: everything back, then the board free `resumeWait` later.
    void AfterEscape();

    void GridMark(RowCol c);
    void ClearGridMark();

    Gb25Rules& Rules() { return rules_; }
    bool Busy() const { return dataMgr && dataMgr->busy; }
    int IndexOf(const WeedObj* weed) const;
    int ShownMarks() const;

private:
    Gb25Rules rules_;
    int curUsedIndex = -1;
};

}  // namespace kesh::gb25
