/*
 * Puts a piece on a node or walks it there, given the cells by the manager; it keeps no record of
 * its present node. Walk turns the body and the footprint first, starts the tween and returns its
 * length, which the manager uses to time the next stage.
 */
#include "game/minigames/board/gb22/PieceGB22.h"

#include <cmath>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb22 {

namespace {

// The rotation falls by 45 degrees for each direction clockwise: 0 for up, -45 for up-right, -90
// for right.
struct Gb22Foot {
    RowCol step;
    float x, y, rotation;
};

// The footprint's place and turn by step.
const Gb22Foot kGb22Feet[] = {
    {{-1, 0}, 0, 50, 0},    {{-1, 1}, -25, 10, -45},  {{0, 1}, -53, 10, -90}, {{1, 1}, -24, 56, -135},
    {{1, 0}, 11, 52, 180}, {{1, -1}, 28, 28, 135},   {{0, -1}, 37, 28, 90},  {{-1, -1}, 4, -5, 45},
};

}  // namespace

void PieceGB22::Place(const Gb22Map& map, RowCol node) {
    // A walk still running would otherwise go on pulling the piece away from its new place.
    tweenlib::Tweens::Kill(transform());
    const Gb22Node& n = map.At(node);
    transform()->SetLocalPosition({n.x, n.y, 0});
    if (footGo) footGo->SetActive(false);
}

void PieceGB22::UpdatePos(RowCol step) {
    if (body) {
        const bool left = step.col < 0;
        const float x = wolf ? (left ? 1.f : -1.f) : (left ? -1.f : 1.f);
        // The size is taken without its sign, so an earlier mirroring does not flip the body back.
        // A step straight up or down has column 0 and faces the same way as one to the right.
        const Vector3 s = body->localScale();
        body->SetLocalScale({x * std::fabs(s.x), s.y, s.z});
    }
    if (!footGo) return;
    for (const Gb22Foot& f : kGb22Feet) {
        if (f.step != step) continue;
        footGo->transform()->SetLocalPosition({f.x, f.y, 0});
        footGo->transform()->SetLocalEulerAngles({0, 0, f.rotation});
    }
}

float PieceGB22::Walk(const Gb22Map& map, RowCol node, RowCol step) {
    transform()->SetAsLastSibling();
    const Gb22Node& n = map.At(node);
    const Vector3 from = transform()->localPosition();
    UpdatePos(step);
    if (footGo) footGo->SetActive(true);
    // From (0, 0) to (0, 1) the piece covers 220 across and 85 up, so 305 / 240 gives about 1.27
    // s. A speed of 0 or less gives 0 s rather than a division by zero.
    const float seconds = speed > 0 ? (std::fabs(n.x - from.x) + std::fabs(n.y - from.y)) / speed : 0.f;
    tweenlib::DOLocalMove(transform(), {n.x, n.y, 0}, seconds)
        ->SetEase(tweenlib::Ease::Linear)
        ->OnComplete([self = Ptr<PieceGB22>(this)] {
            if (self && self->footGo) self->footGo->SetActive(false);
        });
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
    return seconds;
}

}  // namespace kesh::gb22

KESH_TYPE(kesh::gb22::PieceGB22) { KESH_FIELDS(kesh::gb22::PieceGB22, gridCoord, wolf, body, footGo, audioId, speed); }
