/*
 * Joins the rules, the grid of cells and the line. UpdateCfg builds the grid and the rules from
 * the same level; afterwards a screen point becomes a cell, is offered to the rules and, if the
 * path changed, the cell states and the line are redrawn. rules_ is the source, and the pictures
 * follow it.
 */
#include "game/minigames/board/f0a/GameF0A.h"

#include "game/minigames/board/f0a/DragAreaF0A.h"
#include "game/minigames/board/f0a/ItemListF0A.h"
#include "game/minigames/board/f0a/PathLineF0A.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::f0a {

void GameF0A::OnStart() {
    BaseObject::OnStart();
    if (gameIndex >= 0 && static_cast<size_t>(gameIndex) < cfgs.size()) UpdateCfg(cfgs[static_cast<size_t>(gameIndex)]);
}

void GameF0A::UpdateCfg() {
    if (gameIndex >= 0 && static_cast<size_t>(gameIndex) < cfgs.size()) UpdateCfg(cfgs[static_cast<size_t>(gameIndex)]);
}

void GameF0A::UpdateCfg(const CfgF0A& cfg) {
    solved_ = false;
    if (!itemList) return;
    itemList->itemTypes = cfg.itemTypes;
    // Cells past the level's list keep the template's state on screen, so the rules need that same
    // state for them.
    ItemType templateType = ItemType::empty;
    if (itemList->cellTemplate)
        if (auto* state = itemList->cellTemplate->GetComponent<StateF0A>()) templateType = state->itemType;
    // The list must have its itemTypes by now, as SetItemObject reads them for each cell it sets
    // up.
    itemList->ReCreat();
    rules_ = F0aRules(itemList->hCount, itemList->vCount, cfg.itemTypes, templateType);
    UpdateLine();
}

std::vector<StateF0A*> GameF0A::CurrentItems() const {
    std::vector<StateF0A*> items;
    if (!itemList) return items;
    for (ColRow c : rules_.Path())
        if (StateF0A* state = itemList->GetSelctItem(c.col, c.row)) items.push_back(state);
    return items;
}

void GameF0A::CheckAndAddItem(Vector2 screenPoint) {
    if (!itemList || rules_.Path().empty()) return;
    KeshPoint2 cell = itemList->GetIndexByPosition_UI(screenPoint, true);
    if (!rules_.Offer({cell.IntX(), cell.IntY()})) return;
    ShowStates();
    UpdateLine();
    // solved_ stays set when the path is cut back, so covering the board again does not call
    // Unlock twice; UpdateCfg clears it.
    if (unlockWhenCovered && !solved_ && rules_.Covered()) {
        solved_ = true;
        if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
}

void GameF0A::ShowStates() {
    for (int y = 0; y < itemList->vCount; ++y)
        for (int x = 0; x < itemList->hCount; ++x) {
            StateF0A* state = itemList->GetSelctItem(x, y);
            ItemType t = rules_.TypeOf({x, y});
            if (state && state->itemType != t) state->ChangeType(t);
        }
}

void GameF0A::UpdateLine() {
    if (!drawLine) return;
    // DrawByPoints appends, so the old segments have to go first.
    drawLine->Clean();
    std::vector<StateF0A*> items = CurrentItems();
    std::vector<DrawLineVO> segments;
    // Three cells give two segments. Written as i + 1 < size, the test also holds for an empty
    // path, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        Transform* a = items[i]->child ? items[i]->child.get() : items[i]->transform();
        Transform* b = items[i + 1]->child ? items[i + 1]->child.get() : items[i + 1]->transform();
        segments.push_back({a->position(), b->position(), Color{1, 1, 1, 1}});
    }
    drawLine->DrawByPoints(segments);
}

}  // namespace kesh::f0a

KESH_TYPE(kesh::f0a::CfgF0A) { KESH_FIELDS(kesh::f0a::CfgF0A, itemTypes); }

KESH_TYPE(kesh::f0a::GameF0A) {
    KESH_FIELDS(kesh::f0a::GameF0A, cfgs, drawLine, itemList, dragArea, gameIndex, unlockWhenCovered);
    // The cast picks the overload without arguments.
    t.Method("UpdateCfg", static_cast<void (kesh::f0a::GameF0A::*)()>(&kesh::f0a::GameF0A::UpdateCfg));
}
