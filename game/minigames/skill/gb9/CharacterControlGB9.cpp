/*
 * Drives two skeletons from one shared state: ChangeState records it and starts the matching
 * animation on each, with a sound for walking, readiness and attack. Timed changes go through
 * Invoke, which calls back into StopWalk or ChangeUpState. Init has to come first, as it creates
 * the handles being animated.
 */
#include "game/minigames/skill/gb9/CharacterControlGB9.h"

#include "game/minigames/skill/gb9/Gb9Anim.h"

namespace kesh::gb9 {

// The enum value is the index into the name list, so the order of bAnims must follow BAnimName.
// The girl needs her own enum: her list has attack at 6, which pushes hide to 7, while the boy's
// hide is 6.
std::string CharacterControlGB9::Boy(BAnimName n) const { return Gb9Name(bAnims, static_cast<int>(n)); }
std::string CharacterControlGB9::Girl(GAnimName n) const { return Gb9Name(gAnims, static_cast<int>(n)); }

void CharacterControlGB9::Init() {
    boy_ = Gb9Handle(boy.get());
    girl_ = Gb9Handle(girl.get());
}

void CharacterControlGB9::ChangeState(CharacterState state) {
    state_ = state;
    SpineEntity* b = boy_.get();
    SpineEntity* g = girl_.get();
    switch (state) {
    case CharacterState::Down:
        Gb9Play(b, this, Boy(BAnimName::down), false);
        Gb9Play(g, this, Girl(GAnimName::down), false);
        break;
    case CharacterState::Up:
        // The rise plays once and then passes into the idle loop, but state_ stays Up until the
        // next ChangeState.
        Gb9PlayThenLoop(b, this, Boy(BAnimName::up), Boy(BAnimName::loopIdle));
        Gb9PlayThenLoop(g, this, Girl(GAnimName::up), Girl(GAnimName::loopIdle));
        break;
    case CharacterState::Walk:
        Gb9Play(b, this, Boy(BAnimName::loopWalk), true);
        Gb9Play(g, this, Girl(GAnimName::loopWalk), true);
        Gb9Sound(walkAudioId);
        break;
    case CharacterState::Ready:
        Gb9Play(b, this, Boy(BAnimName::loopAttack), true);
        Gb9Play(g, this, Girl(GAnimName::loopAttack), true);
        Gb9Sound(attackIdleAudioId);
        break;
    case CharacterState::Attack:
        // The boy has no attack animation, so he idles while the girl shoots and then joins him in
        // the idle loop.
        Gb9Play(b, this, Boy(BAnimName::loopIdle), true);
        Gb9PlayThenLoop(g, this, Girl(GAnimName::attack), Girl(GAnimName::loopIdle));
        Gb9Sound(attackAudioId);
        break;
    case CharacterState::Hide:
        Gb9Play(b, this, Boy(BAnimName::hide), true);
        Gb9Play(g, this, Girl(GAnimName::hide), true);
        break;
    case CharacterState::Idle:
        Gb9Play(b, this, Boy(BAnimName::loopIdle), true);
        Gb9Play(g, this, Girl(GAnimName::loopIdle), true);
        break;
    }
}

void CharacterControlGB9::WalkForward(float stopTime) {
    ChangeState(CharacterState::Walk);
    // The stop is purely timed, so stopTime has to match the length of the background's scroll for
    // the two to end together.
    Invoke("StopWalk", stopTime);
}

void CharacterControlGB9::StopWalk() {
    ChangeState(CharacterState::Idle);
    // Callbacks run after the idle state is set, so one that moves the pair on to Ready is not
    // overwritten.
    onStop.Invoke();
}

void CharacterControlGB9::StartShow() {
    ChangeState(CharacterState::Hide);
    Invoke("ChangeUpState", upDelay);
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::CharacterControlGB9) {
    using T = kesh::gb9::CharacterControlGB9;
    KESH_FIELDS(T, boy, girl, bAnims, gAnims, onStop, walkAudioId, attackIdleAudioId, attackAudioId);
    t.Method("StopWalk", &T::StopWalk).Method("ChangeUpState", &T::ChangeUpState).Method("StartHide", &T::StartHide);
}
