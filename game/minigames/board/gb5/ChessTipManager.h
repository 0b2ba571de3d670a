#pragma once
// ChessTipManager: the reversi tips, one line shown for 2 s half a second after it is asked for:
// the player's pass, the computer's pass, the win and the loss. For 2.5 s after a win or loss tip
// the pass tips are not shown.

#include <string>

#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/text/LocalizationLabel.h"

namespace kesh::gb5 {

class ChessTipManager : public BaseObject {
    KESH_OBJECT(ChessTipManager, BaseObject)
public:
    Ptr<CanvasGroup> tipGroup;
    Ptr<LocalizationLabel> label;
    bool winOrLoseTipShowing = false;
    // The id of the tip shown last.
    std::string shownTip;

    void SkipTip();
    void AiSkipTip();
    void WinTip();
    void LoseTip();
    void SkipTipIndex() { Tip("1915B_Game_1_1"); }
    void AiSkipTipIndex() { Tip("1915B_Game_1_2"); }
    void WinTipIndex() { Tip("1915B_Game_1_3"); }
    void LoseTipIndex() { Tip("1915B_Game_1_4"); }
    void HideTip();
    void SetWinOrLoseTip() { winOrLoseTipShowing = false; }

private:
    void EndTip(const char* index);
    void Tip(const char* id);
};

}  // namespace kesh::gb5
