#pragma once
// GameGB14: seven flowers on a tree. Each flower opens or closes on a click and, when its
// animation ends, records whether it now stands as it should; once all seven do, the game reports
// with Unlock. The flowers' record lives here (each opening starts afresh). The tree's bell rings
// its own animation on a click, input closed meanwhile.

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb14/Gb14Rules.h"

namespace kesh::gb14 {

class GameGB14 : public BaseMiniGame {
    KESH_OBJECT(GameGB14, BaseMiniGame)
public:
    // The tree's skeleton.
    Ptr<SkeletonGraphic> target;
    std::string bellAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }
    void OnDestroyed() override;

    void OnBellClick();
    void OnFlowerClick() { CheckClearGame(); }
    void CheckClearGame();

    Gb14Rules& Rules() { return rules_; }
    bool Locked() const { return lock_; }
    bool Solved() const { return solved_; }

private:
    Gb14Rules rules_;
    std::unique_ptr<SpineEntity> seTree_;
    bool lock_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gb14
