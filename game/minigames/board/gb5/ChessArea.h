#pragma once
// ChessArea: one cell of the reversi board (column, row). It shows the piece on it (the white or
// the black picture, with a pulse when a piece is put down or turned) and passes a click of the
// left button or the first finger, while the game is controllable, to its game.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb5/Gb5Rules.h"

namespace kesh::gb5 {

class ChessGameInstance;

class ChessArea : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ChessArea, BaseObject)
public:
    // The cell (column, row).
    Vector2 cell;
    // The starting content.
    Gb5Color aType = Gb5Color::Empty;
    Ptr<GameObject> white, black;
    Ptr<ChessGameInstance> game;

    ColRow Cell() const { return {static_cast<int>(cell.x), static_cast<int>(cell.y)}; }
    // Shows `colour`; `pulse` when it was just put down or turned.
    void Show(Gb5Color colour, bool pulse);
    Gb5Color Shown() const { return shown_; }
    void OnPointerClick(PointerEventData& data) override;

private:
    Gb5Color shown_ = Gb5Color::Empty;
};

}  // namespace kesh::gb5

KESH_ENUM_NAMES(kesh::gb5::Gb5Color, "Empty", "White", "Black");
