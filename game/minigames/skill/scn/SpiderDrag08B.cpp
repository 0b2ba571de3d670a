/*
 * Lets an object be dragged and runs it back to its starting place on release, writing a status at
 * each stage. OnDragBegin and Returned open and close the drag in rules_, so the time of the run
 * back still counts as dragging and clicks then write nothing.
 */
#include "game/minigames/skill/scn/SpiderDrag08B.h"

#include "engine/tweenlib/Tween.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::scn {

void SpiderDrag08B::OnStart() {
    DragArea::OnStart();
    // The place at start is where each run back ends; it replaces a value set in the scene.
    originPos = transform()->position();
    if (target) target->SetPosition(originPos);
    sp = StatusParam(SaveType::GameStatus, statusId, std::to_string(SpiderValues::dragged));
    sp2 = StatusParam(SaveType::GameStatus, statusId, std::to_string(SpiderValues::returned));
    sp3 = StatusParam(SaveType::GameStatus, statusId, std::to_string(SpiderValues::clicked));
}

void SpiderDrag08B::Update() {
    // The target is moved along every frame, during drags and runs back alike.
    if (target) target->SetPosition(transform()->position());
}

void SpiderDrag08B::OnDragBegin() {
    // A drag caught mid run back starts afresh from the finger.
    tweenlib::Tweens::Kill(this);
    rules_.Begin();
    drag = true;
    GameStatusExtension::SetStatus(sp);
}

void SpiderDrag08B::OnDragEnd() {
    // The tween's callbacks check this pointer on each use, so they do not touch a transform that
    // is gone.
    Ptr<Transform> self(transform());
    tweenlib::Tween* back = tweenlib::Tweens::To<Vector3>([self] { return self ? self->position() : Vector3(); },
                                                          [self](Vector3 p) {
                                                              if (self) self->SetPosition(p);
                                                          },
                                                          originPos, returnSeconds);
    // This binding is what lets Kill(this) in OnDragBegin stop the run back.
    back->SetTarget(this);
    back->OnComplete([this] { Returned(); });
}

void SpiderDrag08B::Returned() {
    // Without an open drag there is nothing to report, so the returned status is written once per
    // drag.
    if (!rules_.Returned()) return;
    drag = false;
    GameStatusExtension::SetStatus(sp2);
}

void SpiderDrag08B::OnPointerClick(PointerEventData& e) {
    if (!IsLeftMouse(e) || !rules_.Click()) return;
    GameStatusExtension::SetStatus(sp3);
}

}  // namespace kesh::scn

KESH_TYPE(kesh::scn::SpiderDrag08B) { KESH_FIELDS(kesh::scn::SpiderDrag08B, target, originPos, sp, sp2, sp3, drag); }
