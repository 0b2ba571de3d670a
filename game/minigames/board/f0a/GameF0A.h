#pragma once
// GameF0A: the one-stroke path board's game. At start it builds the board of level `gameIndex`
// and starts the path at the level's full cell; a position offered on the board cuts the path
// back or extends it (F0aRules) and redraws the line through the path's cells. The board itself
// has no win test; with `unlockWhenCovered` set, a path through every usable cell calls Unlock of
// the BaseMiniGame on its object, once.

#include <vector>

#include "engine/core/Record.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/f0a/F0aRules.h"

namespace kesh::f0a {

class DragAreaF0A;
class ItemListF0A;
class PathLineF0A;
class StateF0A;

// One level: the cells' states in creation order.
class CfgF0A : public Record {
    KESH_OBJECT(CfgF0A, Record)
public:
    std::vector<ItemType> itemTypes;
};

class GameF0A : public BaseObject {
    KESH_OBJECT(GameF0A, BaseObject)
public:
    std::vector<CfgF0A> cfgs;
    Ptr<PathLineF0A> drawLine;
    Ptr<ItemListF0A> itemList;
    Ptr<DragAreaF0A> dragArea;
    int gameIndex = 0;
    bool unlockWhenCovered = false;

    void OnStart() override;

    void UpdateCfg();
    void UpdateCfg(const CfgF0A& cfg);
    // Offers the cell under a screen point (clamped to the board) to the path.
    void CheckAndAddItem(Vector2 screenPoint);
    void UpdateLine();

    const F0aRules& Rules() const { return rules_; }
    // The path's cells, start first.
    std::vector<StateF0A*> CurrentItems() const;
    int EmptyCount() const { return rules_.EmptyCount(); }
    bool Solved() const { return solved_; }

private:
    void ShowStates();

    F0aRules rules_;
    bool solved_ = false;
};

}  // namespace kesh::f0a
