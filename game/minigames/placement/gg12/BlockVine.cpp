/*
 * Makes attaching the vine the closing step of the game: Released marks it on the board, then
 * either sends it home or fixes it to its target and ends with Unlock, after the animation if
 * there is a skeleton.
 */
#include "game/minigames/placement/gg12/BlockVine.h"

namespace kesh::gg12 {

void BlockVine::OnStart() {
    Block::OnStart();
    if (anim) spineEntity_ = std::make_unique<SpineEntity>(anim.get());
}

void BlockVine::Released(int index) {
    Gg12Board& board = gameManager->Board();
    board.Release(index);
    if (!board.Block(index).inArea || !board.AllCombined(gameManager->Required()) || !vineTarget) {
        GlideHome(index);
        return;
    }
    attached_ = true;
    ControlEnable(false);
    // Under a parent other than the centre the vine is skipped by the game's Sync, which would
    // otherwise write its board position back.
    transform()->SetParent(vineTarget.get(), false);
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) rect->anchoredPosition = {0, 0};
    gameManager->PlayCombineSound();
    if (!spineEntity_) {
        gameManager->Unlock();
        return;
    }
    spineEntity_->PlayAnimation("act", false, SpineCompleteCallback(this, "vine", [this] {
        if (gameManager) gameManager->Unlock();
    }));
}

void BlockVine::OnDestroyed() {
    spineEntity_.reset();
    Block::OnDestroyed();
}

}  // namespace kesh::gg12

KESH_TYPE(kesh::gg12::BlockVine) { KESH_FIELDS(kesh::gg12::BlockVine, vineTarget, anim); }
