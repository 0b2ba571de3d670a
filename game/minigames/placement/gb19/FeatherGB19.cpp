/*
 * Drives the feather tool and the animations of both the feather and the butterfly. OnShow makes
 * the feather draggable, and a drop runs from EndDragHook to EnterTarget01, which asks the shared
 * story flags for the verdict. Success plays the butterfly's release, reports the game and hides
 * the feather. The touch methods only play animations, and only while the story flags allow it.
 */
#include "game/minigames/placement/gb19/FeatherGB19.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb19 {

void FeatherGB19::StartHook() {
    // Overrides the default of true, so the feather cannot be dragged before OnShow.
    Dragable = false;
    if (featherT) seFeather_ = std::make_unique<SpineEntity>(featherT.get());
    if (flyT) seFly_ = std::make_unique<SpineEntity>(flyT.get());
}

void FeatherGB19::OnShow() {
    Dragable = true;
    // From here on OnFeatherTouch returns early, so a touch cannot replace the animations started
    // below.
    if (Gb19Rules* story = Story()) story->isFeatherTouchable = false;
    if (seFeather_) {
        seFeather_->PlayAnimation("act1", false, SpineCompleteCallback(this, "feather shown", [this] {
            seFeather_->PlayAnimation("loop2", false);
        }));
    }
}

void FeatherGB19::OnFeatherTouch() {
    Gb19Rules* story = Story();
    if (!story || !isTouchable || !story->isFeatherTouchable || !story->isFeatherUsed || !seFeather_) return;
    seFeather_->PlayAnimation("act0", false);
}

void FeatherGB19::BeginDragHook() {
    transform()->SetAsLastSibling();
    isTouchable = false;
}

void FeatherGB19::EndDragHook() {
    // Shut while the drop is judged: SnapBack opens it again when the glide ends, and after a
    // success it stays shut.
    Dragable = false;
    if (NearTo(target01.get(), Gb19Rules::toolLimit)) {
        EnterTarget01();
        return;
    }
    SnapBack([this] { isTouchable = true; });
}

void FeatherGB19::EnterTarget01() {
    Gb19Rules* story = Story();
    // The caller has already found the butterfly near, so with a story present only isSwabUsed can
    // refuse. Success also marks the rules solved, so IsUnlock is already true when OnClearGame
    // reports.
    if (!story || story->DropFeather(true) != Gb19Act::Free) {
        SnapBack();
        return;
    }
    JumpHome();
    if (seFly_) {
        seFly_->ChangeSkin(featherSkin);
        // Track 1 holds the animation OnSlime put there; left in place it would keep playing over
        // "act2".
        seFly_->ClearTrack(1);
        seFly_->PlayAnimation("act2", false, SpineCompleteCallback(this, "fly free", [this] { seFly_->PlayAnimation("loop2", true); }));
    }
    PlaySound();
    if (game) game->OnClearGame();
    // The feather stays on the butterfly: its own object goes (after the butterfly's animation
    // has been started, which lives on the butterfly's skeleton).
    gameObject()->SetActive(false);
}

void FeatherGB19::OnButterflyTouch() {
    Gb19Rules* story = Story();
    // ButterflyTouchable turns false once the swab's drop puts the mucus on or the feather's drop
    // succeeds, so a touch cannot break into those animations. flyTouching_ stops a touch from
    // restarting its own.
    if (flyTouching_ || !story || !story->ButterflyTouchable() || !seFly_) return;
    flyTouching_ = true;
    PlaySound();
    seFly_->PlayAnimation("act0", false, SpineCompleteCallback(this, "fly touched", [this] {
        flyTouching_ = false;
        seFly_->PlayAnimation("loop1", true);
    }));
}

void FeatherGB19::OnSlime() {
    if (!seFly_) return;
    seFly_->ChangeSkin(slimeSkin);
    // A higher track plays on top of the lower ones, so the butterfly's main animation carries on
    // beneath.
    seFly_->SetAnimation(1, "act1", false);
}

void FeatherGB19::PlaySound() const {
    if (!au_fly_act.empty()) AudioSystem::PlayAudioWith(au_fly_act);
}

void FeatherGB19::OnDestroyed() {
    seFeather_.reset();
    seFly_.reset();
    DragGB19::OnDestroyed();
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::FeatherGB19) {
    using T = kesh::gb19::FeatherGB19;
    KESH_FIELDS(T, target01, featherT, flyT, isTouchable, au_fly_act, featherSkin, slimeSkin);
    t.Method("OnShow", &T::OnShow);
    t.Method("OnFeatherTouch", &T::OnFeatherTouch);
    t.Method("OnButterflyTouch", &T::OnButterflyTouch);
    t.Method("OnSlime", &T::OnSlime);
}
