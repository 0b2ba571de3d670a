#pragma once
// FeatherGB19: the feather on the bird and the butterfly it frees. It is not Dragable until the
// scissors cut it loose (OnShow). Dropped on the butterfly after the swab put the mucus there, it
// frees the butterfly and the game is solved; any other drop glides it back. It also plays the
// butterfly's touch animation and the mucus landing on it.

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gb19/DragGB19.h"

namespace kesh::gb19 {

class FeatherGB19 : public DragGB19 {
    KESH_OBJECT(FeatherGB19, DragGB19)
public:
    // The butterfly.
    Ptr<Transform> target01;
    Ptr<SkeletonGraphic> featherT;
    Ptr<SkeletonGraphic> flyT;
    bool isTouchable = true;
    std::string au_fly_act;
    std::string featherSkin = "羽";
    std::string slimeSkin = "胶";

    void OnDestroyed() override;

    void OnShow();
    void OnFeatherTouch();
    void OnButterflyTouch();
    void OnSlime();
    bool Touching() const { return flyTouching_; }
    std::string FlySkin() const { return seFly_ ? seFly_->CurrentSkin() : std::string(); }
    std::string FlyAnimation() const { return seFly_ ? seFly_->AnimationName() : std::string(); }

protected:
    void StartHook() override;
    void BeginDragHook() override;
    void EndDragHook() override;

private:
    void EnterTarget01();
    void PlaySound() const;

    std::unique_ptr<SpineEntity> seFeather_;
    std::unique_ptr<SpineEntity> seFly_;
    bool flyTouching_ = false;
};

}  // namespace kesh::gb19
