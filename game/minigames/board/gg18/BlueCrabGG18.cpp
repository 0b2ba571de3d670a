/*
 * Shows a blue crab's hops while the rule model owns its cell and direction. OnStart registers the
 * crab and keeps the index that Move needs, so Move does nothing before that. In a hop the model
 * changes first, the tweens follow, and the red crab is told last, when the new mark is in place.
 */
#include "game/minigames/board/gg18/BlueCrabGG18.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gg18/GG18Data.h"
#include "game/minigames/board/gg18/RedCrabGG18.h"

namespace kesh::gg18 {

GG18Data* BlueCrabGG18::Data() {
    if (!dataMgr) dataMgr = GetComponentInParent<GG18Data>();
    return dataMgr.get();
}

void BlueCrabGG18::OnStart() {
    BaseObject::OnStart();
    GG18Data* data = Data();
    if (!data) return;
    index_ = data->Rules().AddBlue(Gg18ToCell(originGridCoord), Gg18ToCell(direction));
    transform()->SetLocalPosition(data->GetPostion(Gg18ToCell(originGridCoord)));
    if (moveOnStart) Invoke("Move", startDelay);
}

RowCol BlueCrabGG18::Cell() const {
    return dataMgr && index_ >= 0 ? dataMgr->Rules().BlueCell(index_) : Gg18ToCell(originGridCoord);
}

void BlueCrabGG18::Move() {
    GG18Data* data = Data();
    // Hop stands last because it changes the model: run before the other checks, it could advance
    // the cell without an animation.
    if (isMoving || !data || index_ < 0 || !data->Rules().Hop(index_)) return;
    isMoving = true;
    const Vector3 at = transform()->localPosition();
    // The model has already hopped, so BlueCell gives the landing cell.
    const Vector3 end = data->GetPostion(data->Rules().BlueCell(index_));
    tweenlib::DOLocalMove(transform(), {end.x, end.y, at.z}, hopSeconds)
        ->SetEase(tweenlib::Ease::Linear)
        ->OnComplete([self = Ptr<BlueCrabGG18>(this)] {
            if (self) self->isMoving = false;
        });
    tweenlib::DOPunchScale(transform(), {0.2f, 0.2f, 0}, hopSeconds, 2);
    if (!moveAudioId.empty()) AudioSystem::PlayAudioWith(moveAudioId);
    if (redCrab) redCrab->RecheckMove();
}

}  // namespace kesh::gg18

KESH_TYPE(kesh::gg18::BlueCrabGG18) {
    using T = kesh::gg18::BlueCrabGG18;
    KESH_FIELDS(T, originGridCoord, direction, moveOnStart, startDelay, hopSeconds, moveAudioId, dataMgr, redCrab);
    t.Method("Move", &T::Move);
}
