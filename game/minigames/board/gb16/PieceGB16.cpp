/*
 * Puts a piece on its cell, registers it with the rules once, and plays or undoes its take. The
 * hook calls Take on arrival and ResetPiece on a restart.
 */
#include "game/minigames/board/gb16/PieceGB16.h"

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/board/gb16/GB16Data.h"

namespace kesh::gb16 {

GB16Data* PieceGB16::Data() {
    if (!dataMgr) dataMgr = GetComponentInParent<GB16Data>();
    return dataMgr.get();
}

void PieceGB16::OnStart() {
    BaseObject::OnStart();
    GB16Data* data = Data();
    // The rules keep their piece list through a reset, so adding a piece twice would leave a
    // duplicate.
    if (!data || added_) return;
    added_ = true;
    data->Rules().AddPiece(kind, Cell());
    transform()->SetLocalPosition(data->GetPosition(Cell()));
}

void PieceGB16::Take() {
    if (isDone) return;
    isDone = true;
    tweenlib::DOPunchScale(transform(), {0.3f, 0.3f, 0}, animSeconds, 3)->OnComplete([self = Ptr<PieceGB16>(this)] {
        if (!self) return;
        if (self->kind == Gb16Piece::SmallFish)
            if (GB16Data* data = self->Data()) data->Rules().FishDone();
        self->gameObject()->SetActive(false);
    });
}

void PieceGB16::ResetPiece() {
    // Stops a take still playing, whose end would otherwise hide the piece again after the reset.
    tweenlib::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    isDone = false;
    gameObject()->SetActive(true);
}

}  // namespace kesh::gb16

KESH_TYPE(kesh::gb16::PieceGB16) { KESH_FIELDS(kesh::gb16::PieceGB16, kind, Coord, animSeconds, dataMgr); }
