/*
 * Turns two rings by tween while the rules keep their positions as whole steps. A click steps the
 * rules, tweens the ring, then updates the cover and judges the dial from the tween's completion.
 * lock_ spans that whole path, so one turn ends before the next begins. The angles are kept beside
 * the transforms, and each turn starts from these stored values.
 */
#include "game/minigames/placement/gb13/GameGB13.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::gb13 {

namespace {

// The z angle of a ring turned about the screen axis only, in degrees.
float Gb13ZOf(const Transform* ring) {
    Quaternion q = ring->localRotation();
    // A turn by a about z has q.z = sin(a/2) and q.w = cos(a/2), so the arc tangent gives half the
    // angle: at 90 degrees both are about 0.707, atan2 gives 45, and doubling restores 90.
    return 2.f * std::atan2(q.z, q.w) * Rad2Deg;
}

}  // namespace

// Fresh rules also put both ring positions back to 0.
void GameGB13::InitGame() { rules_ = Gb13Rules(bigTargetPos, smallTargetPos); }

// `angle` runs on instead of wrapping: from position 7 (-315) to position 0 the end is -360, one
// more step the same way, not 315 degrees back. `angle` is held by reference, so it must outlive
// the tween; the callers pass members of this object.
tweenlib::Tween* GameGB13::TurnTo(Transform* ring, float& angle, float target) {
    // The z angle alone is tweened, the shortest way round, so the ring never tips over.
    const float end = angle + Mathf::DeltaAngle(angle, target);
    auto* tween = tweenlib::Tweens::To<float>([&angle] { return angle; },
                                              [&angle, ring](float z) {
                                                  angle = z;
                                                  ring->SetLocalEulerAngles({0, 0, z});
                                              },
                                              end, turnSeconds);
    // Ties the tween to its ring, which is how OnDestroyed finds it to kill it.
    tween->SetTarget(ring);
    return tween;
}

// Stores the angle along with the rotation, so a later TurnTo starts from where the ring really
// stands.
void GameGB13::SetAngle(Transform* ring, float& angle, float target) {
    angle = target;
    ring->SetLocalEulerAngles({0, 0, target});
}

void GameGB13::OnStart() {
    BaseMiniGame::OnStart();
    Invoke("ShowBg", 0.3f);
    if (coverT) seCover_ = std::make_unique<SpineEntity>(coverT.get());
    // Read before either branch below, because TurnTo starts from the stored angle and not from
    // the transform.
    if (bigRing) bigAngle_ = Gb13ZOf(bigRing.get());
    if (smallRing) smallAngle_ = Gb13ZOf(smallRing.get());
    if (GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, solvedStatusId, std::to_string(solvedValue)))) {
        if (bigRing) SetAngle(bigRing.get(), bigAngle_, Gb13Rules::AngleOf(bigTargetPos));
        if (smallRing) SetAngle(smallRing.get(), smallAngle_, Gb13Rules::AngleOf(smallTargetPos));
        return;
    }
    // Closes the input through the half-second wait as well as the opening turn; Rot opens it
    // again.
    lock_ = true;
    Invoke("Rot", 0.5f);
}

void GameGB13::Update() {
    if (sunTag && sunPoint) sunTag->SetPosition(sunPoint->position());
}

void GameGB13::ShowBg() {
    if (bg) tweenlib::DOFade(bg.get(), 1.f, 0.3f);
}

void GameGB13::HideBg() {
    if (bg) bg->gameObject()->SetActive(false);
}

void GameGB13::Rot() {
    if (bigRing) {
        // Only the big ring's completion opens the input; the small ring's turn starts alongside
        // it and lasts equally long.
        TurnTo(bigRing.get(), bigAngle_, 0)->OnComplete([this] {
            SetCoverSkin("1");
            lock_ = false;
        });
    } else {
        // With no big ring there is no completion to wait for, and the lock taken in OnStart would
        // otherwise never be released.
        lock_ = false;
    }
    if (smallRing) TurnTo(smallRing.get(), smallAngle_, Gb13Rules::AngleOf(rules_.Small()));
}

void GameGB13::OnBigClick() { Turn(true); }
void GameGB13::OnSmallClick() { Turn(false); }

void GameGB13::Turn(bool big) {
    if (lock_) return;
    Transform* ring = big ? bigRing.get() : smallRing.get();
    if (!ring) return;
    lock_ = true;
    // The rules step at once and the picture catches up, so IsUnlock can already be true while the
    // last turn is still running.
    int pos = big ? rules_.TurnBig() : rules_.TurnSmall();
    // Position 2, for example, turns the ring to -90 degrees and then shows skin "3".
    TurnTo(ring, big ? bigAngle_ : smallAngle_, Gb13Rules::AngleOf(pos))->OnComplete([this, pos] {
        SetCoverSkin(Gb13Rules::SkinOf(pos));
        CheckClearGame();
    });
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
}

void GameGB13::CheckClearGame() {
    if (rules_.IsSolved()) {
        // Replaces the position's skin that the finished turn has just set. The return leaves
        // lock_ closed, so no later click can turn a ring off its target.
        SetCoverSkin(Gb13Rules::solvedSkin);
        Unlock();
        return;
    }
    lock_ = false;
}

void GameGB13::SetCoverSkin(const std::string& skin) {
    if (seCover_) seCover_->ChangeSkin(skin);
}

void GameGB13::OnDestroyed() {
    // The tweens' callbacks use this object and its angle members, so they are killed before it
    // goes.
    if (bigRing) tweenlib::Tweens::Kill(bigRing.get());
    if (smallRing) tweenlib::Tweens::Kill(smallRing.get());
    if (bg) tweenlib::Tweens::Kill(bg.get());
    seCover_.reset();
    BaseMiniGame::OnDestroyed();
}

}  // namespace kesh::gb13

KESH_TYPE(kesh::gb13::GameGB13) {
    using T = kesh::gb13::GameGB13;
    KESH_FIELDS(T, bigTargetPos, smallTargetPos, bigRing, smallRing, sunTag, sunPoint, bg, coverT, audioId, solvedStatusId, solvedValue);
    t.Method("ShowBg", &T::ShowBg);
    t.Method("HideBg", &T::HideBg);
    t.Method("Rot", &T::Rot);
    t.Method("OnBigClick", &T::OnBigClick);
    t.Method("OnSmallClick", &T::OnSmallClick);
    t.Method("CheckClearGame", &T::CheckClearGame);
}
