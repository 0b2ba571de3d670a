/*
 * Bridges the scene's block objects and the plain board of rules. OnStart reads positions, handles
 * and neighbours into the board; from then on Sync copies positions from the board to the objects,
 * and AfterCombines turns its recorded joins into events and sound. A block's place in all_ is
 * also its board index, which IndexOf and BlockAt rely on. Without a centre no board is made and
 * Ready stays false, so Board must not be called then.
 */
#include "game/minigames/placement/gg12/BuildBlockGame.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/placement/gg12/Block.h"

namespace kesh::gg12 {

namespace {

Gg12Vec Gg12LocalOf(const Transform* t) {
    if (!t) return {};
    Vector3 p = t->localPosition();
    return {p.x, p.y};
}

}  // namespace

void BuildBlockGame::OnStart() {
    BaseMiniGame::OnStart();
    if (!center) return;
    board_.emplace(Gg12LocalOf(edge.get()).Length(), Gg12LocalOf(edge2.get()).Length());
    for (Block* block : center->gameObject()->GetComponentsInChildren<Block>(true)) all_.push_back(Ptr<Block>(block));
    for (const auto& block : all_) {
        Gg12Block b;
        b.name = block->gameObject()->name;
        b.pos = Gg12LocalOf(block->transform());
        b.hidden = !block->gameObject()->activeSelf();
        // The order follows Gg12Side (Left, Right, Up, Down), as s indexes the board's arrays
        // directly.
        const Ptr<Transform>* handles[] = {&block->leftHandle, &block->rightHandle, &block->upHandle, &block->downHandle};
        for (size_t s = 0; s < 4; ++s) b.handle[s] = Gg12LocalOf(handles[s]->get());
        board_->Add(b);
    }
    for (size_t i = 0; i < all_.size(); ++i) {
        // Same side order as the handles; an unset target becomes -1, which CombineAction rejects.
        const Ptr<Block>* targets[] = {&all_[i]->leftTarget, &all_[i]->rightTarget, &all_[i]->upTarget, &all_[i]->downTarget};
        for (size_t s = 0; s < 4; ++s)
            board_->Block(static_cast<int>(i)).neighbour[s] = IndexOf(targets[s]->get());
    }
}

int BuildBlockGame::IndexOf(const Block* block) const {
    if (!block) return -1;
    for (size_t i = 0; i < all_.size(); ++i)
        if (all_[i].get() == block) return static_cast<int>(i);
    return -1;
}

Block* BuildBlockGame::BlockAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < all_.size() ? all_[static_cast<size_t>(index)].get() : nullptr;
}

std::vector<int> BuildBlockGame::Required() const {
    std::vector<int> out;
    // A missing block stays in the list as -1, which makes AllCombined fail rather than pass over
    // it.
    for (const auto& b : blocks) out.push_back(IndexOf(b.get()));
    return out;
}

Gg12Vec BuildBlockGame::ToArea(Vector2 screen) const {
    if (!center) return {};
    // The window's canvas is an overlay: world units are screen pixels.
    Vector3 local = center->InverseTransformPoint({screen.x, screen.y, center->position().z});
    return {local.x, local.y};
}

void BuildBlockGame::Sync() {
    if (!board_) return;
    for (size_t i = 0; i < all_.size(); ++i) {
        Block* block = all_[i].get();
        if (!block || block->Returning()) continue;
        auto* rect = dynamic_cast<RectTransform*>(block->transform());
        // Board positions are in the centre's space, so a block moved under another parent, such
        // as the attached vine, is left alone.
        if (!rect || rect->parent() != center.get()) continue;
        Gg12Vec p = board_->Block(static_cast<int>(i)).pos;
        rect->anchoredPosition = {p.x, p.y};
    }
}

void BuildBlockGame::AfterCombines() {
    if (!board_) return;
    // Taking the list empties it, so each join fires its events once, and several joins from one
    // release share one sound.
    auto combines = board_->TakeCombines();
    for (const Gg12Combine& c : combines) {
        if (Block* b = BlockAt(c.block)) b->combineEvent.Invoke();
        if (Block* t = BlockAt(c.target)) t->combineEvent.Invoke();
    }
    if (!combines.empty()) PlayCombineSound();
}

void BuildBlockGame::PlayCombineSound() {
    if (combineBusy_) return;
    combineBusy_ = true;
    if (!combineAudioId.empty()) AudioSystem::PlayAudioWith(combineAudioId);
    // Called by name, through the Method entry in the type table below. After a sound at 0 s, a
    // join at 0.5 s is silent.
    Invoke("NotCombineBusy", Gg12SoundGate::busySeconds);
}

}  // namespace kesh::gg12

KESH_TYPE(kesh::gg12::BuildBlockGame) {
    using T = kesh::gg12::BuildBlockGame;
    KESH_FIELDS(T, center, edge, edge2, blocks, combineAudioId, makeHoleAudioId);
    t.Method("NotCombineBusy", &T::NotCombineBusy);
}
