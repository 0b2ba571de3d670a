/*
 * Flips a two-sided card by turning one side edge-on, swapping the sides and turning the other one
 * in. Start places both sides and the click areas from the saved status, at the same angles Flip
 * leaves them in, so either direction can follow. Flip chains two Turn tweens through their
 * completion callbacks, and Lock spans both.
 */
#include "game/minigames/skill/scn/PostCardSG.h"

#include <utility>

#include "engine/tweenlib/Tween.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::scn {

namespace {
void PostcardShow(const Ptr<Transform>& t, float y, bool shown) {
    if (!t) return;
    t->SetLocalEulerAngles({0, y, 0});
    t->gameObject()->SetActive(shown);
}
void PostcardActive(const Ptr<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void PostCardSG::Start() {
    // The closed value is just a starting one; Flip sets the new value before each write.
    _param = StatusParam(SaveType::GameStatus, statusId, std::to_string(PostcardValues::closed));
    switch (PostcardSideOf(GameStatusSaveManager::Instance().GetStatus(statusId))) {
        case PostcardSide::Closed:
            PostcardShow(bgOpen, -90, false);
            PostcardShow(bgClose, 0, true);
            PostcardActive(openArea, true);
            break;
        case PostcardSide::Open:
            PostcardShow(bgOpen, 0, true);
            PostcardShow(bgClose, 90, false);
            PostcardActive(closeArea, true);
            break;
        case PostcardSide::Unchanged:
            break;
    }
}

// The tween reads and writes its own shared angle rather than the transform's, so the turn runs on
// from `from` even when `t` is null, and `done` still follows.
void PostCardSG::Turn(const Ptr<Transform>& t, float from, float to, std::function<void()> done) {
    auto at = std::make_shared<float>(from);
    tweenlib::Tween* turn = tweenlib::Tweens::To<float>([at] { return *at; },
                                                        [at, t](float v) {
                                                            *at = v;
                                                            if (t) t->SetLocalEulerAngles({0, v, 0});
                                                        },
                                                        to, turnSeconds);
    turn->SetTarget(this);
    turn->OnComplete(std::move(done));
}

// Opening turns bgClose from 0 to 90, then bgOpen from -90 to 0; closing turns bgOpen from 0 to
// -90, then bgClose from 90 to 0. At 0.3 s a turn, a flip takes 0.6 s. The used area goes off at
// once, the opposite one comes on at the end.
void PostCardSG::Flip(bool opening) {
    if (Lock) return;
    Lock = true;
    // The side turning away, the side turning in, and the angles they leave and come from.
    const Ptr<Transform> away = opening ? bgClose : bgOpen, in = opening ? bgOpen : bgClose;
    const float awayTo = opening ? 90.f : -90.f, inFrom = opening ? -90.f : 90.f;
    PostcardActive(opening ? openArea : closeArea, false);
    if (audioCtrl) audioCtrl->PlayAudio(false);
    Turn(away, 0, awayTo, [this, away, in, inFrom, opening] {
        // The outgoing side is edge-on here, so the swap does not show as a jump.
        if (away) away->gameObject()->SetActive(false);
        if (in) in->gameObject()->SetActive(true);
        _param.Value(opening ? PostcardValues::open : PostcardValues::closed);
        GameStatusExtension::SetStatus(_param);
        Turn(in, inFrom, 0, [this, opening] {
            PostcardActive(opening ? closeArea : openArea, true);
            // Released after the second turn; a flip started earlier would run two tweens on the
            // same sides.
            Lock = false;
        });
    });
}

void PostCardSG::Open() { Flip(true); }
void PostCardSG::Close() { Flip(false); }

}  // namespace kesh::scn

KESH_TYPE(kesh::scn::PostCardSG) {
    KESH_FIELDS(kesh::scn::PostCardSG, bgOpen, bgClose, openArea, closeArea, audioCtrl, _param, Lock);
    t.Method("Open", &kesh::scn::PostCardSG::Open);
    t.Method("Close", &kesh::scn::PostCardSG::Close);
}
