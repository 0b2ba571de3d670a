/*
 * Turns drops of the swab into animations by asking the rules object which acts a drop stands for.
 * Taking mucus runs through two chained bud animations back to a draggable swab, while the slime
 * act ends with the swab inactive and two flags set on the rules. Two touch flags hold off the
 * small click animations while a drag or a taking is under way.
 */
#include "game/minigames/placement/gb19/SwabGB19.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gb19 {

void SwabGB19::StartHook() {
    // An entity exists only for a graphic that is set, so every later use tests it for null.
    if (mucusT) seMucus_ = std::make_unique<SpineEntity>(mucusT.get());
    if (budT) seBud_ = std::make_unique<SpineEntity>(budT.get());
}

void SwabGB19::OnMucousUsed() {
    if (Gb19Rules* story = Story()) story->MucusPropUsed();
}

void SwabGB19::OnMucusTouch() {
    if (isMucousTouchable && seMucus_) seMucus_->PlayAnimation("act0", false);
}

void SwabGB19::OnPointerClick(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data) || !VellicorGameManager::Controllable() || data.dragging) return;
    Gb19Rules* story = Story();
    if (isTouchable && story && !story->mucusTaken && seBud_) seBud_->PlayAnimation("act0", false);
}

void SwabGB19::BeginDragHook() {
    transform()->SetAsLastSibling();
    isTouchable = false;
}

void SwabGB19::EndDragHook() {
    Dragable = false;
    Gb19Rules* story = Story();
    if (!story) return;
    for (Gb19Act act : story->DropSwab(NearTo(target01.get(), Gb19Rules::toolLimit), NearTo(target02.get(), Gb19Rules::toolLimit))) {
        switch (act) {
            case Gb19Act::TakeMucus:
                EnterTarget01();
                break;
            case Gb19Act::Slime:
                EnterTarget02();
                break;
            default:
                // BeginDragHook cleared isTouchable; the callback handed to SnapBack sets it
                // again.
                SnapBack([this] { isTouchable = true; });
                break;
        }
    }
}

void SwabGB19::EnterTarget01() {
    isMucousTouchable = false;
    JumpHome();
    if (seMucus_) seMucus_->PlayAnimation("act1", false);
    // Undoes the three locks of this drop: Dragable from EndDragHook, isTouchable from
    // BeginDragHook and isMucousTouchable from above.
    auto ready = [this] {
        Dragable = true;
        isTouchable = true;
        isMucousTouchable = true;
    };
    // Without a bud there is no animation end to wait for, and the swab would stay locked.
    if (!seBud_) {
        ready();
        return;
    }
    // ready is captured by value because the callbacks may run after this call has returned.
    seBud_->PlayAnimation("act1", false, SpineCompleteCallback(this, "swab took", [this, ready] {
        seBud_->PlayAnimation("loop2", false, SpineCompleteCallback(this, "swab ready", ready));
    }));
}

void SwabGB19::EnterTarget02() {
    JumpHome();
    if (featherGB19) featherGB19->OnSlime();
    auto done = [this] {
        gameObject()->SetActive(false);
        // The rules are fetched anew, as this may run well after the drop.
        if (Gb19Rules* story = Story()) {
            story->isButterflyTouchable = true;
            story->isSwabUsed = true;
        }
        isTouchable = true;
    };
    if (!seBud_) {
        done();
        return;
    }
    seBud_->PlayAnimation("act2", false, SpineCompleteCallback(this, "swab used", done));
}

void SwabGB19::OnDestroyed() {
    seMucus_.reset();
    seBud_.reset();
    DragGB19::OnDestroyed();
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::SwabGB19) {
    using T = kesh::gb19::SwabGB19;
    KESH_FIELDS(T, featherGB19, target01, target02, budT, mucusT, isTouchable, isMucousTouchable);
    t.Method("OnMucousUsed", &T::OnMucousUsed);
    t.Method("OnMucusTouch", &T::OnMucusTouch);
}
