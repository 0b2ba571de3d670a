#pragma once
// GameGB15: five bells under a clock. Each bell rings on a click and, when its animation ends,
// joins the window of the last five rung; with the window at 4, 2, 1, 3, 5 the game reports with
// Unlock. Once the bell prop has been used (BellUsed), every fifth miss fades the tip in for 2 s.
// The clock plays its own animation on a click, input to it closed meanwhile.

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb15/Gb15Rules.h"

namespace kesh::gb15 {

class GameGB15 : public BaseMiniGame {
    KESH_OBJECT(GameGB15, BaseMiniGame)
public:
    static constexpr float tipFade = 0.3f;
    static constexpr float tipSeconds = 2.f;

    // The clock's skeleton.
    Ptr<SkeletonGraphic> target;
    std::string clickAudioId;
    // The tip, shown by its group's alpha.
    Ptr<CanvasGroup> tipG;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }
    void OnDestroyed() override;

    // A bell's animation ended: its id joins the window.
    void Rung(int id);
    void BellUsed() { rules_.BellUsed(); }
    void OnClockClick();
    void CloseTip();

    const Gb15Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    Gb15Rules rules_;
    std::unique_ptr<SpineEntity> seClock_;
    bool lock_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gb15
