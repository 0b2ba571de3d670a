/*
 * Plays a repeating round of tweens on named children and counts the ones that finish. Start
 * schedules Play by name, and Play schedules TakeOver, which starts a second move on the same
 * child while the first is still running. The completion callbacks raise the counters and rewrite
 * the label. A missing child just drops its part of the round.
 */
#include "app/demo/TypedTweenDemo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"

namespace kesh::demo {

using KeshGame::Tween::ShortcutExtensions;

namespace {
// Both ends share y and z, so the move is a level run of 10 units.
const Vector3 MoveLeft{-5, -3.2f, 0};
const Vector3 MoveRight{5, -3.2f, 0};
}  // namespace

// Gives null when there is no such child; callers test for it.
Transform* TypedTweenDemo::Child(const char* name) const { return transform()->Find(name); }

void TypedTweenDemo::Start() {
    ShowStatus();
    // With the default of 2 the rounds start at 0, 2 and 4 s. The name must match the one
    // registered below.
    InvokeRepeating("Play", 0, cycleSeconds);
}

void TypedTweenDemo::Play() {
    // The callback outlives this call, so it holds a Ptr and tests it before touching the
    // counters.
    Ptr<TypedTweenDemo> self(this);
    if (Transform* punch = Child("Punch")) {
        ShortcutExtensions::TweenPunchScale(punch, 0.8f, {1, 1, 1}, {0.6f, 0.6f, 0}, 6)
            ->OnComplete(TweenCallback(this, "TypedTweenDemo.punch",
                                       [self] {
                                           if (!self) return;
                                           ++self->punchesFinished;
                                           self->ShowStatus();
                                       }),
                         false);
    }
    // The position is read as the round starts. By default the last 0.8 s shake ended 1.2 s
    // earlier; a cycle under 0.8 s could pick up a position in mid-shake.
    if (Transform* shake = Child("Shake")) ShortcutExtensions::TweenShakePosition(shake, 0.8f, shake->localPosition(), {0.4f, 0.4f, 0});
    if (Transform* path = Child("Path")) {
        ShortcutExtensions::TweenBezierLocalPosition(path, 1.2f, {-3.5f, 0, 0}, {2, 3, 0}, {-2, -3, 0}, {3.5f, 0, 0})
            ->SetEasyType(EaseMethod::easeInOutSine);
    }
    if (Transform* mover = Child("Mover")) {
        // Puts the mover at the left end even if the last round was cut short.
        mover->SetLocalPosition(MoveLeft);
        ShortcutExtensions::TweenLocalMove(mover, 1.2f, MoveLeft, MoveRight)
            ->OnComplete(TweenCallback(this, "TypedTweenDemo.first",
                                       [self] {
                                           if (!self) return;
                                           ++self->firstMovesFinished;
                                           self->ShowStatus();
                                       }),
                         false);
    }
    // Must fall inside the 1.2 s move to interrupt it. By default it comes at 0.4 s, and the 0.6 s
    // return ends at 1 s, well before the next round.
    Invoke("TakeOver", takeOverSeconds);
}

void TypedTweenDemo::TakeOver() {
    Transform* mover = Child("Mover");
    if (!mover) return;
    Ptr<TypedTweenDemo> self(this);
    // Starts from wherever the first move has brought the mover, so there is no jump.
    ShortcutExtensions::TweenLocalMove(mover, 0.6f, mover->localPosition(), MoveLeft)
        ->SetEasyType(EaseMethod::easeOutBack)
        ->OnComplete(TweenCallback(this, "TypedTweenDemo.second",
                                   [self] {
                                       if (!self) return;
                                       ++self->secondMovesFinished;
                                       self->ShowStatus();
                                   }),
                     false);
    // Another slot and kind: runs beside the move.
    ShortcutExtensions::TweenShakeRotation(mover, 0.6f, {0, 0, 0}, {0, 0, 25});
}

void TypedTweenDemo::ShowStatus() {
    // Looked up on every call; without the label the counters still run.
    GameObject* label = GameObject::Find("TypedTweenCanvas/Status");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return;
    text->SetText("Punches " + std::to_string(punchesFinished) + " / first moves finished " + std::to_string(firstMovesFinished) +
                  " / second moves finished " + std::to_string(secondMovesFinished));
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::TypedTweenDemo) {
    KESH_FIELDS(kesh::demo::TypedTweenDemo, cycleSeconds, takeOverSeconds);
    t.Method("Play", &kesh::demo::TypedTweenDemo::Play);
    t.Method("TakeOver", &kesh::demo::TypedTweenDemo::TakeOver);
}
