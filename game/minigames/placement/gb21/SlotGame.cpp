/*
 * Joins the dragged pieces to the slot rules. InitGame sizes the rules by the slot list and
 * subscribes to each piece's drop; OnDropped then picks a slot, asks the rules to fill it and
 * refreshes the backgrounds. Once solved_ is set, pieces report busy and further drops are
 * ignored.
 */
#include "game/minigames/placement/gb21/SlotGame.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb21 {

void SlotGame::InitGame() {
    rules_ = Gb21Rules(static_cast<int>(slots.size()));
    if (slots.empty()) Debug::LogError("SlotGame: needs its slots");
    for (const auto& piece : pieces) {
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &SlotGame::OnDropped));
    }
    ShowBackgrounds();
}

Gb21Point SlotGame::Local(const Transform& t) const {
    Vector3 p = transform()->InverseTransformPoint(t.position());
    return {p.x, p.y};
}

void SlotGame::ShowBackgrounds() {
    // A background beyond the last slot is turned off, since BackgroundShown gives false out of
    // range.
    for (size_t s = 0; s < backgrounds.size(); ++s)
        if (GameObject* bg = backgrounds[s].get()) bg->SetActive(rules_.BackgroundShown(static_cast<int>(s)));
}

void SlotGame::OnDropped(mgview::FreeDragPiece* dropped) {
    auto* piece = dynamic_cast<SlotPiece*>(dropped);
    if (!piece || solved_) return;
    std::vector<Gb21Point> points;
    points.reserve(slots.size());
    // A missing slot gets a far-off point instead of being skipped, so that indices still match
    // the pieces' ids.
    for (const auto& slot : slots) points.push_back(slot ? Local(*slot) : Gb21Point{1e9f, 1e9f});
    int slot = Gb21Rules::ClosestSlot(piece->ids, Local(*piece->transform()), points, range);
    // Just one slot is tried: if the rules refuse it, the piece goes back even when a later id is
    // also in reach.
    if (slot >= 0 && rules_.TrySetUp(slot)) {
        piece->gameObject()->SetActive(false);
        ShowBackgrounds();
        if (rules_.IsClear()) {
            solved_ = true;
            CheckUnlock();
        }
    } else {
        piece->ToOrigin();
    }
    if (!putAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(putAudioId);
}

}  // namespace kesh::gb21

KESH_TYPE(kesh::gb21::SlotGame) { KESH_FIELDS(kesh::gb21::SlotGame, slots, backgrounds, pieces, range, putAudioId); }
