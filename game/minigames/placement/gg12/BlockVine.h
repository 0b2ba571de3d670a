#pragma once
// BlockVine: the vine. Released inside the area once every block the game lists is joined, it
// attaches to `vineTarget`, plays "act" and, when that ends, the game reports with Unlock;
// before that a release only marks it in the area.

#include <memory>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gg12/Block.h"

namespace kesh::gg12 {

class BlockVine : public Block {
    KESH_OBJECT(BlockVine, Block)
public:
    Ptr<Transform> vineTarget;
    Ptr<SkeletonGraphic> anim;

    void OnStart() override;
    void OnDestroyed() override;
    bool Attached() const { return attached_; }

protected:
    void Released(int index) override;

private:
    std::unique_ptr<SpineEntity> spineEntity_;
    bool attached_ = false;
};

}  // namespace kesh::gg12
