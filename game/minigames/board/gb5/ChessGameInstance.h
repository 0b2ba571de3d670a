#pragma once
// ChessGameInstance: reversi against the computer. The player (white) clicks a cell; a legal move
// is put down and the computer answers `aiSeconds` later (again at once while the player has no
// move). The game ends on a full board, on a side's last piece or when neither side can move: a
// win calls Unlock and shows the end panel; a loss shows its tip and the board starts again
// `replaySeconds` later with the reset effect, the player first. Clicks are taken only on the
// player's turn.

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/board/gb5/Gb5Rules.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb5 {

class ChessArea;
class ChessTipManager;

class ChessGameInstance : public BaseMiniGame {
    KESH_OBJECT(ChessGameInstance, BaseMiniGame)
public:
    // The 36 cells.
    std::vector<Ptr<ChessArea>> areas;
    Ptr<ChessTipManager> tipEffect;
    Ptr<Transform> resetAnim;
    Ptr<CanvasGroup> endTipGroup;
    std::string chessAudioId;
    float aiSeconds = 1.f;
    float replaySeconds = 1.f;
    float resetSeconds = 0.8f;

    bool inMyRound = true;

    void OnStart() override;
    void OnCellClick(ColRow c);
    void AIAction();
    void UnlockGame();
    void HideEndTip();
    void RePlay();
    void OnGameClear();
    void OnGameLose();

    const Gb5Rules& Rules() const { return rules_; }
    bool Resetting() const { return resetting_; }

private:
    void ReCreat();
    void ShowMove(const Gb5Move& move);
    void End(Gb5End end);
    ChessArea* Area(ColRow c) const;

    Gb5Rules rules_;
    bool resetting_ = false;
};

}  // namespace kesh::gb5
