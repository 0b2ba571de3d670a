/*
 * Links the rules to the pieces on screen. InitGame builds rules_ from the insects' links, and
 * OnStart draws the result, so InitGame has to come first. Each accepted click changes rules_ at
 * once, and Apply then redraws the insects and lets the caterpillar catch up. busy_ blocks clicks
 * during that animation, and solved_ blocks them for good after a win.
 */
#include "game/minigames/skill/gg9/InsectGame.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/util/DOTimer.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg9 {

void InsectGame::InitGame() {
    std::vector<std::vector<int>> neighbours(inserts.size());
    for (size_t i = 0; i < inserts.size(); ++i) {
        if (!inserts[i]) continue;
        // Links and clicks go by holeIndex while drawing goes by list position, so each insect's
        // holeIndex must be its index in inserts plus 1. An empty entry keeps its number, with no
        // neighbours.
        for (const auto& next : inserts[i]->nextInsercts)
            if (next) neighbours[i].push_back(next->holeIndex);
    }
    rules_ = Gg9Rules(neighbours, startHole);
}

void InsectGame::OnStart() {
    BaseMiniGame::OnStart();
    SetCover(false);
    Refresh();
    if (caterpillar) {
        caterpillar->ShowLength(rules_.CurLength());
        const int hole = rules_.CurHole();
        if (hole > 0 && inserts[static_cast<size_t>(hole - 1)])
            caterpillar->transform()->SetLocalPosition(inserts[static_cast<size_t>(hole - 1)]->transform()->localPosition());
    }
}

bool InsectGame::Accepts() const { return !busy_ && !solved_ && VellicorGameManager::Controllable(); }

void InsectGame::SetCover(bool on) {
    busy_ = on;
    if (cover) cover->SetActive(on);
}

void InsectGame::Refresh() {
    for (size_t i = 0; i < inserts.size(); ++i) {
        const int hole = static_cast<int>(i) + 1;
        // The caterpillar's own hole counts as out in the rules but is drawn with the in sprite.
        if (inserts[i]) inserts[i]->Show(rules_.Out(hole) && !rules_.GreenIn(hole));
    }
}

void InsectGame::OnInsectClicked(Insect* insect) {
    if (!insect || !Accepts()) return;
    std::vector<Gg9Growth> moves;
    if (rules_.ClickInsect(insect->holeIndex, &moves)) Apply(moves);
}

void InsectGame::OnCaterpillarClicked() {
    if (!Accepts()) return;
    std::vector<Gg9Growth> moves;
    if (rules_.ClickCaterpillar(&moves)) Apply(moves);
}

void InsectGame::Apply(const std::vector<Gg9Growth>& moves) {
    Refresh();
    if (!caterpillar) {
        if (rules_.Won()) Win();
        return;
    }
    const int hole = rules_.CurHole();
    const size_t at = static_cast<size_t>(hole - 1);
    const Vector3 place = hole > 0 && at < inserts.size() && inserts[at] ? inserts[at]->transform()->localPosition()
                                                                         : caterpillar->RestPosition();
    // The cover goes on before Play, because a click that leaves the length unchanged gives no
    // moves and the callback runs inside Play. In the other order the game would stay busy.
    SetCover(true);
    caterpillar->Play(moves, place, [this] {
        if (rules_.Won()) {
            Win();
            return;
        }
        SetCover(false);
    });
}

void InsectGame::Win() {
    // Set before the timer so that no click gets in while the win motion runs, even without a
    // caterpillar to raise the cover.
    solved_ = true;
    if (caterpillar) tweenlib::DOPunchScale(caterpillar->transform(), {0.25f, 0.25f, 0}, winSeconds);
    DOTimer::Timer(winSeconds, this, [this] {
        SetCover(false);
        CheckUnlock();
    });
}

}  // namespace kesh::gg9

KESH_TYPE(kesh::gg9::InsectGame) {
    KESH_FIELDS(kesh::gg9::InsectGame, inserts, caterpillar, cover, startHole, winSeconds);
}
