/*
 * Moves the red crab on screen towards targets that the rule model works out. Move stores the
 * target, sets isMoving and starts a tween; Loop ends the slide and brings the arrows back. While
 * the tween runs, a hopping blue crab can call RecheckMove, which may shorten it. The walk out
 * takes another path: its completion schedules PlayOutAudio and Out, and Out reports the solve.
 */
#include "game/minigames/board/gg18/RedCrabGG18.h"

#include <cmath>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gg18/BlueCrabGG18.h"
#include "game/minigames/board/gg18/GG18Data.h"

namespace kesh::gg18 {

GG18Data* RedCrabGG18::Data() {
    if (!dataMgr) dataMgr = GetComponentInParent<GG18Data>();
    return dataMgr.get();
}

void RedCrabGG18::OnStart() {
    BaseObject::OnStart();
    gridCoord = Gg18ToCell(originGridCoord);
    direction = RowCol::zero;
    if (GG18Data* data = Data()) transform()->SetLocalPosition(data->GetPostion(gridCoord));
    RefreshDirBtn();
}

void RedCrabGG18::HideAllDirBtn() {
    for (const Ptr<GameObject>& button : {leftBtn, rightBtn, upBtn, downBtn})
        if (button) button->SetActive(false);
}

void RedCrabGG18::RefreshDirBtn() {
    GG18Data* data = Data();
    // While the crab moves, gridCoord is already its target, so arrows worked out now would belong
    // to a cell it has not reached.
    if (!data || isMoving) return;
    const std::pair<const Ptr<GameObject>*, RowCol> buttons[] = {
        {&leftBtn, RowCol::left}, {&rightBtn, RowCol::right}, {&upBtn, RowCol::up}, {&downBtn, RowCol::down}};
    for (const auto& [button, d] : buttons)
        if (*button) (*button)->SetActive(data->Rules().ArrowShown(gridCoord, d));
}

void RedCrabGG18::Move(RowCol d) {
    GG18Data* data = Data();
    if (isMoving || !data) return;
    HideAllDirBtn();
    if (!moveAudioId.empty()) AudioSystem::PlayAudioWith(moveAudioId);
    direction = d;
    const Gg18Slide slide = data->Rules().MoveRed(gridCoord, d);
    if (!slide.moves) {
        RefreshDirBtn();
        return;
    }
    gridCoord = slide.target;
    isMoving = true;
    if (slide.exits) {
        // The walk out: past the exit cell and off the board.
        const Vector3 at = transform()->localPosition();
        tweenlib::DOLocalMove(transform(), {at.x + exitWalk, at.y, at.z}, exitSeconds)
            ->SetEase(tweenlib::Ease::Linear)
            ->OnComplete([self = Ptr<RedCrabGG18>(this)] {
                if (!self) return;
                // With the default outSeconds of 0.6 the sound starts 0.1 s before Out.
                self->Invoke("PlayOutAudio", 0.5f);
                self->Invoke("Out", self->outSeconds);
            });
        // isMoving stays set after the walk out, so later Move calls and arrow refreshes are
        // ignored. The hoppers stay still.
        return;
    }
    Slide(gridCoord);
    // Comes after the slide has started: a hop can call RecheckMove at once, which needs isMoving,
    // the new gridCoord and the tween to replace.
    for (const Ptr<BlueCrabGG18>& blue : hoppers)
        if (blue) blue->Move();
}

void RedCrabGG18::Slide(RowCol to) {
    GG18Data* data = Data();
    if (!data) return;
    const Vector3 at = transform()->localPosition();
    const Vector3 end = data->GetPostion(to);
    const float dx = end.x - at.x, dy = end.y - at.y;
    // The time follows the distance to keep the speed constant: 210 units at 280 a second take
    // 0.75 s. A speed of 0 or less gives 0 s and avoids the division.
    const float seconds = speed > 0 ? std::sqrt(dx * dx + dy * dy) / speed : 0.0f;
    // A recheck starts a new slide while the old tween still runs; left alive, the two would pull
    // the crab to different ends.
    tweenlib::Tweens::Kill(transform());
    tweenlib::DOLocalMove(transform(), {end.x, end.y, at.z}, seconds)
        ->SetEase(tweenlib::Ease::Linear)
        ->OnComplete([self = Ptr<RedCrabGG18>(this)] {
            if (self) self->Loop();
        });
}

void RedCrabGG18::RecheckMove() {
    GG18Data* data = Data();
    // A crab bound for the exit cell keeps its target, from whatever side it comes.
    if (!data || !isMoving || gridCoord == Gg18Rules::kExit) return;
    // Between two cells the position is cut to a whole one: 2.6 columns from the origin counts as
    // column 2.
    const RowCol at = data->GetCoord(transform()->localPosition());
    if (const auto target = data->Rules().Retarget(at, direction)) {
        refindRoad = true;
        gridCoord = *target;
        Slide(gridCoord);
    }
}

void RedCrabGG18::Loop() {
    // Cleared first, because RefreshDirBtn does nothing while it is set.
    isMoving = false;
    refindRoad = false;
    RefreshDirBtn();
}

void RedCrabGG18::PlayOutAudio() {
    if (!au_out.empty()) AudioSystem::PlayAudioWith(au_out);
}

void RedCrabGG18::Out() {
    transform()->SetLocalScale({0, 0, 0});
    if (GG18Data* data = Data()) data->ClearGame();
}

}  // namespace kesh::gg18

KESH_TYPE(kesh::gg18::RedCrabGG18) {
    using T = kesh::gg18::RedCrabGG18;
    KESH_FIELDS(T, originGridCoord, leftBtn, rightBtn, upBtn, downBtn, hoppers, moveAudioId, au_out, speed, exitWalk,
                exitSeconds, outSeconds, dataMgr);
    t.Method("MoveLeft", &T::MoveLeft);
    t.Method("MoveRight", &T::MoveRight);
    t.Method("MoveUp", &T::MoveUp);
    t.Method("MoveDown", &T::MoveDown);
    t.Method("RecheckMove", &T::RecheckMove);
    t.Method("PlayOutAudio", &T::PlayOutAudio);
    t.Method("Out", &T::Out);
}
