/*
 * Turns arrow presses into hook moves on screen, while the rule model reached through GB16Data
 * holds the real state. Move asks the rules first and then slides the transform; the end of the
 * slide calls Arrive, which settles the turn at once or leaves that to EndWait when a piece is
 * taken. Unless the pond is cleared, the turn ends in CheckReset, which shows the arrows again or
 * schedules RestartGame. isMoving covers the slide and the rules' busy flag covers the wait, so a
 * press during either is ignored.
 */
#include "game/minigames/board/gb16/FishhookGB16.h"

#include <cmath>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/util/DOTimer.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb16/GB16Data.h"
#include "game/minigames/board/gb16/GameGB16.h"
#include "game/minigames/board/gb16/PieceGB16.h"

namespace kesh::gb16 {

// Looks among the parents on first use and keeps the result; a failed lookup is tried again on the
// next call.
GB16Data* FishhookGB16::Data() {
    if (!dataMgr) dataMgr = GetComponentInParent<GB16Data>();
    return dataMgr.get();
}

void FishhookGB16::OnStart() {
    BaseObject::OnStart();
    GB16Data* data = Data();
    direction = RowCol::zero;
    gridCoord = Gb16ToCell(originGridCoord);
    if (!data) return;
    data->Rules().SetStart(gridCoord);
    transform()->SetLocalPosition(data->GetPosition(gridCoord));
    RefreshBaitBg(data->Rules().Baits());
    RefreshDirBtn();
}

void FishhookGB16::Update() {
    BaseObject::Update();
    if (btnRoot) btnRoot->SetPosition(transform()->position());
}

void FishhookGB16::HideAllDirBtn() {
    for (const Ptr<GameObject>& button : {leftBtn, rightBtn, upBtn, downBtn})
        if (button) button->SetActive(false);
}

void FishhookGB16::RefreshDirBtn() {
    GB16Data* data = Data();
    if (!data) return;
    const std::pair<const Ptr<GameObject>*, RowCol> buttons[] = {
        {&leftBtn, RowCol::left}, {&rightBtn, RowCol::right}, {&upBtn, RowCol::up}, {&downBtn, RowCol::down}};
    for (const auto& [button, d] : buttons)
        if (*button) (*button)->SetActive(data->Rules().ArrowShown(d));
}

// A count of 0 fades all three graphics out, which is how EatOutBait empties the gauge.
void FishhookGB16::RefreshBaitBg(int count) {
    const std::pair<const Ptr<Graphic>*, bool> gauge[] = {
        {&baitBg, count == 1}, {&baitBg2, count == 2}, {&baitBg3, count >= 3}};
    for (const auto& [graphic, on] : gauge)
        if (*graphic) tweenlib::DOFade(graphic->get(), on ? 1.f : 0.f, 0.3f);
}

void FishhookGB16::Move(RowCol d) {
    GB16Data* data = Data();
    if (isMoving || !data || data->Rules().Baits() == 0 || data->Rules().Busy()) return;
    if (game && game->Cleared()) return;
    HideAllDirBtn();
    direction = d;
    if (!data->Rules().Move(d)) {
        // A refused move leaves the arrows as they were rather than none at all.
        RefreshDirBtn();
        return;
    }
    gridCoord = data->Rules().Hook();
    // The rules have already charged the bait for this step, so the count drops as the slide
    // starts.
    ShowCount();
    isMoving = true;
    const Vector3 at = transform()->localPosition();
    const Vector3 end = data->GetPosition(gridCoord);
    // A step runs along one axis, so the sum of both distances is its length: with the default 100
    // wide cells, gap of 10 and speed of 480, a sideways step takes 110 / 480, about 0.23 seconds.
    const float seconds = speed > 0 ? (std::fabs(end.x - at.x) + std::fabs(end.y - at.y)) / speed : 0.0f;
    tweenlib::DOLocalMove(transform(), {end.x, end.y, 0}, seconds)
        ->SetEase(tweenlib::Ease::Linear)
        ->OnComplete([self = Ptr<FishhookGB16>(this)] {
            if (self) self->Arrive();
        });
    if (!au_move.empty()) AudioSystem::PlayAudioWith(au_move);
}

void FishhookGB16::Arrive() {
    isMoving = false;
    GB16Data* data = Data();
    if (!data) return;
    const Gb16Arrival a = data->Rules().Arrive();
    for (const Ptr<PieceGB16>& piece : pieces)
        if (piece && a.taken != Gb16Piece::None && piece->kind == a.taken && piece->Cell() == gridCoord) piece->Take();
    // The cell's value is not counted yet, so the count and gauge wait for EndWait.
    if (a.busy) {
        const Ptr<FishhookGB16> self(this);
        if (a.taken == Gb16Piece::Bait) {
            DOTimer::Timer(addBaitSeconds, this, [self] {
                if (self) self->EndWait();
            });
        } else {
            // The hook's bite: a quick shake.
            tweenlib::DOPunchScale(transform(), {0.25f, -0.2f, 0}, eatSeconds, 4)->OnComplete([self] {
                if (self) self->EndWait();
            });
        }
        return;
    }
    ShowCount();
    RefreshBaitBg(data->Rules().Baits());
    if (a.cleared) {
        HideAllDirBtn();
        if (game) game->OnClearGame();
        return;
    }
    CheckReset();
}

void FishhookGB16::EndWait() {
    GB16Data* data = Data();
    if (!data) return;
    // Must come before CheckReset, which does nothing while the rules are busy.
    data->Rules().EndBusy();
    ShowCount();
    CheckReset();
}

void FishhookGB16::ShowCount() {
    if (game && Data()) game->ShowCount(Data()->Rules().Baits());
}

void FishhookGB16::CheckReset() {
    GB16Data* data = Data();
    if (!data || data->Rules().Busy()) return;
    const int baits = data->Rules().Baits();
    if (baits > 0) {
        RefreshBaitBg(baits);
        RefreshDirBtn();
        return;
    }
    const float delay = data->Rules().ResetDelay();
    // The delay is 0.5 seconds, or 3.5 while a small fish is still being taken; in that longer
    // case the gauge empties at 1.5 seconds, ahead of the restart.
    if (delay > 1.0f) Invoke("EatOutBait", 1.5f);
    Invoke("RestartGame", delay);
}

void FishhookGB16::RestartGame() {
    GB16Data* data = Data();
    if (!data) return;
    // A punch stopped midway can leave the scale off 1, so the next line sets it back.
    tweenlib::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    data->Rules().Reset();
    for (const Ptr<PieceGB16>& piece : pieces)
        if (piece) piece->ResetPiece();
    direction = RowCol::zero;
    gridCoord = data->Rules().Hook();
    transform()->SetLocalPosition(data->GetPosition(gridCoord));
    ShowCount();
    RefreshBaitBg(data->Rules().Baits());
    RefreshDirBtn();
}

}  // namespace kesh::gb16

KESH_TYPE(kesh::gb16::FishhookGB16) {
    using T = kesh::gb16::FishhookGB16;
    KESH_FIELDS(T, originGridCoord, btnRoot, leftBtn, rightBtn, upBtn, downBtn, baitBg, baitBg2, baitBg3, pieces, game,
                dataMgr, au_move, speed, addBaitSeconds, eatSeconds);
    t.Method("MoveLeft", &T::MoveLeft);
    t.Method("MoveRight", &T::MoveRight);
    t.Method("MoveUp", &T::MoveUp);
    t.Method("MoveDown", &T::MoveDown);
    // CheckReset passes this name and RestartGame to Invoke as text, so both must match the
    // strings there.
    t.Method("EatOutBait", &T::EatOutBait);
    t.Method("RestartGame", &T::RestartGame);
}
