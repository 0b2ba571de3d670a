/*
 * Ties the turning rules to the scene. Each click builds a throwaway rules object from the current
 * positions, lets it decide whether the tile turns and where the marks land, and starts the
 * matching tween. The end points wait in landing_ until NotBusy puts the marks back and tests the
 * goals. _busy covers that whole time, so a second click can't read marks that hang under a
 * turning tile.
 */
#include "game/minigames/board/gg20/GG20Mgr.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gg20/GG20Obj.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg20 {

namespace {
Gg20Point Gg20At(const RectTransform* t) { return t ? Gg20Point{t->anchoredPosition.x, t->anchoredPosition.y} : Gg20Point{}; }
}  // namespace

Vector2 GG20Mgr::GetPos(int mark) const {
    if (mark < 0 || static_cast<size_t>(mark) >= targetLst.size() || !targetLst[static_cast<size_t>(mark)]) return {};
    return targetLst[static_cast<size_t>(mark)]->anchoredPosition;
}

Gg20Rules GG20Mgr::RulesFor(RectTransform* tile) const {
    Gg20Rules::Setup setup;
    if (tile) setup.tiles.push_back(Gg20At(tile));
    // A missing mark still adds a point at (0, 0), so mark numbers keep matching targetLst.
    for (const auto& mark : targetLst) setup.marks.push_back(Gg20At(mark.get()));
    setup.yellowGoal = Gg20At(goalYellow.get());
    setup.redGoal = Gg20At(goalRed.get());
    setup.reach = reach;
    setup.tolerance = tolerance;
    return Gg20Rules(setup);
}

void GG20Mgr::OnClick(GG20Obj* tileArea) {
    if (_unlocked || _busy || !tileArea || !tileArea->PRect() || targetLst.size() < 2) return;
    _busy = true;
    RectTransform* tile = tileArea->PRect();
    Gg20Rules rules = RulesFor(tile);
    // Taken before Click, which moves the marks inside the rules and could change the answer.
    const std::vector<int> on = rules.MarksOn(0);
    lastCount_ = static_cast<int>(on.size());
    landing_.clear();
    if (rules.Click(0)) {
        // Every mark is stored, also those that stay put, so landing_ has the same indexes as
        // targetLst.
        for (int m = 0; m < rules.Marks(); ++m) landing_.push_back({rules.Mark(m).x, rules.Mark(m).y});
        tile->SetAsLastSibling();
        for (int m : on)
            if (RectTransform* mark = targetLst[static_cast<size_t>(m)].get()) mark->SetParent(tile, true);
        const Vector3 turned = tile->localEulerAngles() + Vector3{0, 0, 90};
        tweenlib::DOLocalRotate(tile, turned, turnSeconds, tweenlib::RotateMode::FastBeyond360);
        if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
    }
    // Runs also when nothing turned, since NotBusy is what clears _busy.
    Invoke("NotBusy", turnSeconds);
}

void GG20Mgr::SetTargetParent() {
    Transform* field = goalRed ? goalRed->parent() : nullptr;
    for (size_t m = 0; m < targetLst.size(); ++m) {
        RectTransform* mark = targetLst[m].get();
        if (!mark) continue;
        // The parent goes first: anchoredPosition is relative to it, and the landing points are in
        // the field's space.
        if (field && mark->parent() != field) mark->SetParent(field, true);
        mark->SetLocalScale({1, 1, 1});
        // The turn's own end point, so quarter turns add up without drift.
        if (m < landing_.size()) mark->anchoredPosition = landing_[m];
    }
    landing_.clear();
}

bool GG20Mgr::IsGameClear() const { return RulesFor(nullptr).IsSolved(); }

void GG20Mgr::NotBusy() {
    // Must come before the test, which reads anchored positions and would get tile-relative ones
    // while the marks are still children of the tile.
    SetTargetParent();
    if (IsGameClear()) {
        _unlocked = true;
        if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
    _busy = false;
}

}  // namespace kesh::gg20

KESH_TYPE(kesh::gg20::GG20Mgr) {
    using T = kesh::gg20::GG20Mgr;
    KESH_FIELDS(T, targetLst, goalRed, goalYellow, reach, tolerance, turnSeconds, au_click);
    t.Method("NotBusy", &T::NotBusy);
}
