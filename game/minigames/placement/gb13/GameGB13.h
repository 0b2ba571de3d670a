#pragma once
// GameGB13: the dial of two rings. A click on a ring's area turns it one step over 0.3 s (input
// closed meanwhile); the cover's skin then shows the ring's new position ("1" to "8") and the dial
// is judged: with the big ring at its target and the small at its own, the cover shows "0", the
// input stays closed and the game reports with Unlock. The rings open with a short turn into
// place; when the room's status says the dial was solved before, they stand at their targets at
// once and take no turn. The picture behind fades in, and the sun marker follows its point.

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tweenlib/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb13/Gb13Rules.h"

namespace kesh::gb13 {

class GameGB13 : public BaseMiniGame {
    KESH_OBJECT(GameGB13, BaseMiniGame)
public:
    static constexpr float turnSeconds = 0.3f;

    int bigTargetPos = 3;
    int smallTargetPos = 6;
    Ptr<Transform> bigRing;
    Ptr<Transform> smallRing;
    Ptr<Transform> sunTag;
    Ptr<Transform> sunPoint;
    Ptr<Image> bg;
    // The cover's skeleton: its skin shows the last turned ring's position.
    Ptr<SkeletonGraphic> coverT;
    std::string audioId;
    // The room's status (kind GameStatus) that holds `solvedValue` once the dial was solved.
    std::string solvedStatusId = "3-1924B-2";
    int solvedValue = 2;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }
    void OnStart() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowBg();
    void HideBg();
    void Rot();
    void OnBigClick();
    void OnSmallClick();
    void CheckClearGame();

    const Gb13Rules& Rules() const { return rules_; }
    bool Locked() const { return lock_; }
    std::string CoverSkin() const { return seCover_ ? seCover_->CurrentSkin() : std::string(); }

private:
    void Turn(bool big);
    tweenlib::Tween* TurnTo(Transform* ring, float& angle, float target);
    static void SetAngle(Transform* ring, float& angle, float target);
    void SetCoverSkin(const std::string& skin);

    Gb13Rules rules_;
    std::unique_ptr<SpineEntity> seCover_;
    bool lock_ = false;
    float bigAngle_ = 0, smallAngle_ = 0;
};

}  // namespace kesh::gb13
