#pragma once
// WaterGame: plays its list of animations on a skeleton one after another, for ever (running
// water). Nothing starts it but a binding to Loop (for instance the game's onUnlockAction); a
// second skeleton and list are prepared for content that wants them. Without animations it does
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gg1 {

class WaterGame : public BaseObject {
    KESH_OBJECT(WaterGame, BaseObject)
public:
    Ptr<SkeletonGraphic> target1;
    Ptr<SkeletonGraphic> target2;
    std::vector<std::string> anims;
    std::vector<std::string> anims2;

    void OnStart() override;
    void OnDestroyed() override;
    void Loop();

    // The place in `anims` of the animation playing (or next to play).
    int Playing() const { return i_; }
    std::string AnimationName() const { return spineEntity_ ? spineEntity_->AnimationName() : std::string(); }

private:
    std::unique_ptr<SpineEntity> spineEntity_;
    std::unique_ptr<SpineEntity> spineEntity2_;
    int i_ = 0;
};

}  // namespace kesh::gg1
