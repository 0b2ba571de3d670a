/*
 * Runs the insect's turns and the pool of placement marks. Begin sets the board busy, lets the
 * rules take the turn and then, by its outcome, shows the move and schedules the call that frees
 * the board. The busy flag lives in `dataMgr`, and without that object no turn is taken. The marks
 * are separate from the turns and share just the geometry.
 */
#include "game/minigames/board/gb25/GB25Mgr.h"

#include "game/minigames/board/gb25/WeedObj.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb25 {

void GB25Mgr::OnAwake() {
    BaseObject::OnAwake();
    if (!dataMgr) dataMgr = GetComponentInChildren<GB25Data>(true);
    weedObjs.clear();
    std::vector<std::vector<RowCol>> shapes;
    if (Transform* g = transform()->Find("G")) {
        for (WeedObj* weed : g->gameObject()->GetComponentsInChildren<WeedObj>(true)) {
            // Weeds and shapes are added in the same pass, so a weed's place in `weedObjs`, which
            // IndexOf returns, is also its shape's place in the rules.
            weedObjs.emplace_back(weed);
            shapes.push_back(weed->Shape());
        }
    }
    // With no insect the rules start from a default cell, asleep.
    const RowCol start = insectObj ? Gb25ToCell(insectObj->gridCoord) : RowCol{};
    rules_ = Gb25Rules(start, std::move(shapes), insectObj && insectObj->StartsAwake());
    ClearGridMark();
}

int GB25Mgr::IndexOf(const WeedObj* weed) const {
    for (size_t i = 0; i < weedObjs.size(); ++i)
        if (weedObjs[i].get() == weed) return static_cast<int>(i);
    // -1 means the weed was not found under "G" on awake; test for it before using the result as
    // an index.
    return -1;
}

void GB25Mgr::EggUsed() { rules_.EggUsed(); }

void GB25Mgr::Begin() {
    if (!rules_.Awake() || !dataMgr) return;
    // Set before the turn is taken; each outcome below then decides when, or whether, it is
    // cleared.
    dataMgr->busy = true;
    const Gb25Rules::Turn turn = rules_.TakeTurn(dataMgr->Random());
    switch (turn) {
        case Gb25Rules::Turn::Trapped:
            // Solved: the board stays busy.
            if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
            return;
        case Gb25Rules::Turn::Escaped:
            if (insectObj) insectObj->ShowMove(rules_.Insect(), true);
            // The insect is first shown leaving. With the default waits everything goes back after
            // 1 s and the board is free 0.5 s later, 1.5 s in all.
            Invoke("AfterEscape", escapeWait);
            return;
        case Gb25Rules::Turn::Moved:
            if (insectObj) insectObj->ShowMove(rules_.Insect(), false);
            Invoke("NotBusy", stepWait);
            return;
        case Gb25Rules::Turn::Asleep:
            // No move to wait for, so the board is free again at once.
            dataMgr->busy = false;
            return;
    }
}

void GB25Mgr::AfterEscape() {
    Back();
    Invoke("NotBusy", resumeWait);
}

// Does not clear the busy flag itself; after an escape NotBusy does that later.
void GB25Mgr::Back() {
    for (const auto& weed : weedObjs)
        if (weed) weed->Back();
    rules_.Reset();
    if (insectObj) insectObj->ShowBack();
}

void GB25Mgr::NotBusy() {
    if (dataMgr) dataMgr->busy = false;
}

// Takes the next mark of the pool at each call, so ClearGridMark should come before a new set of
// cells. With four marks, a fifth call shows nothing and sets the index back to -1.
void GB25Mgr::GridMark(RowCol c) {
    ++curUsedIndex;
    if (curUsedIndex >= static_cast<int>(markBgs.size())) {
        curUsedIndex = -1;
        return;
    }
    Graphic* mark = markBgs[static_cast<size_t>(curUsedIndex)].get();
    if (!mark || !dataMgr) return;
    if (auto* rect = dynamic_cast<RectTransform*>(mark->transform())) rect->anchoredPosition = dataMgr->GetCenterPostion(c);
    mark->color = color;
}

void GB25Mgr::ClearGridMark() {
    // Marks are hidden by a fully clear colour and stay active; ShownMarks therefore counts by
    // alpha, and a `color` with alpha 0 would count as hidden.
    for (const auto& mark : markBgs)
        if (mark) mark->color = Color{0, 0, 0, 0};
    curUsedIndex = -1;
}

int GB25Mgr::ShownMarks() const {
    int shown = 0;
    for (const auto& mark : markBgs)
        if (mark && mark->color.a > 0) ++shown;
    return shown;
}

}  // namespace kesh::gb25

KESH_TYPE(kesh::gb25::GB25Mgr) {
    using T = kesh::gb25::GB25Mgr;
    KESH_FIELDS(T, dataMgr, insectObj, markBgs, color, stepWait, escapeWait, resumeWait);
    t.Method("NotBusy", &T::NotBusy);
    t.Method("AfterEscape", &T::AfterEscape);
    t.Method("EggUsed", &T::EggUsed);
}
