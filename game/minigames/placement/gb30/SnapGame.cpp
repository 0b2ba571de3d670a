/*
 * Runs a game of free pieces that snap onto targets. InitGame hooks each piece's drop event; every
 * drop then snaps the piece, collects where all pieces stand and judges them. Once solved_ is set,
 * the pieces report busy and further drops are ignored.
 */
#include "game/minigames/placement/gb30/SnapGame.h"

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb30 {

void SnapGame::InitGame() {
    // Only logged, play goes on; with more pieces than targets IsClear cannot succeed.
    if (pieces.empty() || pieces.size() != targets.size()) Debug::LogError("SnapGame: needs one target per piece");
    if (auto* canvas = GetComponentInParent<Canvas>()) scale_ = canvas->scaleFactor();
    for (const auto& piece : pieces) {
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &SnapGame::OnDropped));
    }
}

std::vector<Gb30Point> SnapGame::Targets() const {
    std::vector<Gb30Point> points;
    for (const auto& target : targets) {
        // A missing target lies out of every reach.
        Vector3 p = target ? target->position() : Vector3(1e9f, 1e9f, 0);
        points.push_back({p.x, p.y});
    }
    return points;
}

void SnapGame::OnDropped(mgview::FreeDragPiece* piece) {
    if (!piece || solved_) return;
    // One snapshot of the targets serves both the snap and the judgement.
    const std::vector<Gb30Point> at = Targets();
    Vector3 from = piece->transform()->position();
    Gb30Point to = Gb30Rules::SnapTo({from.x, from.y}, at, scale_, reach);
    piece->transform()->SetPosition({to.x, to.y, from.z});
    std::vector<Gb30Point> placed;
    for (const auto& p : pieces) {
        // Missing pieces lie at the opposite far corner from missing targets, so two gaps at the
        // same index do not count as a match.
        Vector3 w = p ? p->transform()->position() : Vector3(-1e9f, -1e9f, 0);
        placed.push_back({w.x, w.y});
    }
    if (Gb30Rules::IsClear(placed, at, scale_, tolerance)) {
        // Set before CheckUnlock because IsUnlock answers from this flag.
        solved_ = true;
        CheckUnlock();
    }
    if (!putAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(putAudioId);
}

}  // namespace kesh::gb30

KESH_TYPE(kesh::gb30::SnapGame) { KESH_FIELDS(kesh::gb30::SnapGame, pieces, targets, reach, tolerance, putAudioId); }
