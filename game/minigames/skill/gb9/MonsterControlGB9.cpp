/*
 * Runs the monster's encounter as chained animations whose ends raise the events the game listens
 * to. The hit area doubles as the waiting state: it goes on when the appearance ends and off at
 * the first contact, so one appearance costs at most one hit point through OnBallEnter.
 */
#include "game/minigames/skill/gb9/MonsterControlGB9.h"

#include "game/minigames/skill/gb9/Gb9Anim.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

void MonsterControlGB9::Init() {
    entity_ = Gb9Handle(mons.get());
    SetArea(false);
}

void MonsterControlGB9::SetArea(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void MonsterControlGB9::ChangeState(MonsState state) {
    PlayCry();
    SpineEntity* e = entity_.get();
    switch (state) {
    case MonsState::Appear:
        Gb9Play(e, this, appear, false, [this] {
            Gb9Play(entity_.get(), this, loop, true);
            SetArea(true);
        });
        break;
    case MonsState::Hit:
        // afterRun waits for both the hit and the run animation, so the next walk starts when the
        // monster has left.
        Gb9Play(e, this, hit, false, [this] { Gb9Play(entity_.get(), this, run, false, [this] { afterRun.Invoke(); }); });
        break;
    case MonsState::Hit2:
        Gb9Play(e, this, hit2, false, [this] { Gb9Play(entity_.get(), this, run, false, [this] { afterWin.Invoke(); }); });
        break;
    case MonsState::Loop:
    case MonsState::Hide: break;
    }
}

void MonsterControlGB9::OnBallEnter() {
    if (!Waiting()) return;
    SetArea(false);
    Hit();
}

// The reaction is chosen from Hp before it drops: 3 and 2 give Hit, 1 gives Hit2. At 0 the method
// returns with no event and no further decrement.
void MonsterControlGB9::Hit() {
    switch (Gb9ReactionToHit(Hp)) {
    case Gb9HitReaction::RunOffForGood: ChangeState(MonsState::Hit2); break;
    case Gb9HitReaction::RunOff: ChangeState(MonsState::Hit); break;
    case Gb9HitReaction::None: return;
    }
    afterHit.Invoke();
    Hp -= 1;
}

void MonsterControlGB9::PlayCry() { Gb9Sound(au_cry); }

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::MonsterControlGB9) {
    using T = kesh::gb9::MonsterControlGB9;
    KESH_FIELDS(T, mons, _collider, appear, hit, hit2, run, loop, hide, Hp, afterRun, afterWin, afterHit, au_cry);
}
