/*
 * Flies a diary across the screen with one tween sequence and a separate timer for the shrinking.
 * Show reuses the single copy, stores the start point and calls Move, which restarts the flight
 * from scratch; Arrived ends it.
 */
#include "game/minigames/skill/popups/Diary1908BPop.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"
#include "framework/core/util/DOTimer.h"
#include "framework/core/util/KeshTool.h"
#include "game/minigames/skill/popups/PopupKit.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::popups {

Diary1908BPop* Diary1908BPop::Show(Vector2 point) {
    Diary1908BPop* pop = Instance();
    if (!pop) {
        GameObject* copy = PopupInstantiate(templatePath, PopupFrontLayer());
        pop = copy ? copy->GetComponent<Diary1908BPop>() : nullptr;
        if (!pop) {
            if (copy) KeshTool::DestroyObject(copy);
            return nullptr;
        }
        Run().instance = Ptr<Diary1908BPop>(pop);
    }
    pop->gameObject()->SetActive(true);
    pop->startPos = point;
    pop->Move();
    return pop;
}

void Diary1908BPop::DestroyThis() {
    if (Diary1908BPop* pop = Instance()) KeshTool::DestroyObject(pop->gameObject());
    Run().instance = {};
}

void Diary1908BPop::Move() {
    Transform* d = diary.get();
    if (!d) return;
    // The flight has this pop-up as its target, so a Show in mid-flight kills it here; otherwise
    // the old sequence would still call Arrived and hide the diary during the new flight.
    tweenlib::Tweens::Kill(this);
    tweenlib::Tweens::Kill(d);
    d->SetPosition({startPos.x, startPos.y, 0});
    d->SetLocalScale({startScale, startScale, 1});
    d->gameObject()->SetActive(true);
    flying_ = true;
    // Read after the diary is placed, so without a target the end is the start point and it stays
    // there.
    const Vector3 end = target ? target->position() : d->position();
    tweenlib::Sequence* flight = tweenlib::Tweens::NewSequence();
    flight->Append(tweenlib::DOScale(d, 1.f, growSeconds));
    flight->AppendInterval(holdSeconds);
    flight->Append(tweenlib::DOMove(d, end, flySeconds));
    flight->AppendCallback([this] { Arrived(); });
    flight->SetTarget(this);
    // Growing takes 0.2 seconds and the hold 0.5, so the timer fires at 0.7 as the move begins;
    // both then last 0.8 and finish at 1.5.
    DOTimer::Timer(shrinkAt, this, [this] {
        if (diary) tweenlib::DOScale(diary.get(), shrinkScale, shrinkSeconds);
    });
}

void Diary1908BPop::Arrived() {
    flying_ = false;
    if (auto* form = GetComponent<SetStatusForm>()) form->CallToAdd();
    if (diary) diary->gameObject()->SetActive(false);
}

void Diary1908B::OnClick() { VellicorKeshManager::ShowDiary1908B(anchor ? anchor.get() : transform()); }

}  // namespace kesh::popups

KESH_TYPE(kesh::popups::Diary1908BPop) { KESH_FIELDS(kesh::popups::Diary1908BPop, diary, target, startPos); }

KESH_TYPE(kesh::popups::Diary1908B) {
    KESH_FIELDS(kesh::popups::Diary1908B, anchor);
    t.Method("OnClick", &kesh::popups::Diary1908B::OnClick);
}
