/*
 * Plays out each turn of the kid and wolves game on screen. Press settles the whole turn in the
 * rules at once; the result is kept in `turn_` and then shown in timed stages, OnClick, KidWalked
 * and WolvesWalked, with NewGame after a catch. `busy_` stays set from the accepted press until
 * the last stage, so `turn_` cannot be overwritten halfway.
 */
#include "game/minigames/board/gb22/GB22Mgr.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb22/PieceGB22.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb22 {

void GB22Mgr::OnStart() {
    BaseObject::OnStart();
    // With a piece missing `rules_` stays null, and presses and button updates then do nothing.
    if (!kid || !wolf || !wolf2) return;
    rules_ = std::make_unique<Gb22Rules>(kid->StartCell(), wolf->StartCell(), wolf2->StartCell());
    PlacePieces();
    if (tipGroup) tipGroup->alpha = 0;
    UpdateBtns();
}

// Needs `rules_`; OnStart has just made it and NewGame has tested it.
void GB22Mgr::PlacePieces() {
    if (kid) kid->Place(rules_->Map(), rules_->Kid());
    if (wolf) wolf->Place(rules_->Map(), rules_->Wolf(0));
    if (wolf2) wolf2->Place(rules_->Map(), rules_->Wolf(1));
}

void GB22Mgr::UpdateBtns() {
    if (!rules_) return;
    const Gb22Node& node = rules_->Map().At(rules_->Kid());
    // The root moves to the kid's node, so the slot positions below are offsets from that node.
    if (btnRoot) btnRoot->SetLocalPosition({node.x, node.y, 0});
    for (size_t slot = 0; slot < buttons.size() && slot < 8; ++slot) {
        const Ptr<GameObject>& button = buttons[slot];
        if (!button) continue;
        const Gb22Slot& s = node.slots[slot];
        button->SetActive(s.dir >= 0);
        button->transform()->SetLocalPosition({s.x, s.y, 0});
        button->transform()->SetLocalEulerAngles({0, 0, s.rotation});
    }
}

void GB22Mgr::HideBtns() {
    for (const Ptr<GameObject>& button : buttons)
        if (button) button->SetActive(false);
}

void GB22Mgr::OnClick(int slot) {
    if (busy_ || !rules_ || !kid) return;
    const RowCol from = rules_->Kid();
    const Gb22Turn turn = rules_->Press(slot);
    if (!turn.moved) return;
    busy_ = true;
    turn_ = turn;
    HideBtns();
    const float seconds = kid->Walk(rules_->Map(), from + turn.kidStep, turn.kidStep);
    // The extra 0.2 s lets the kid's walk end before the wolves set off.
    Invoke("KidWalked", seconds + 0.2f);
}

void GB22Mgr::KidWalked() {
    if (!rules_) return;
    if (turn_.cleared) {
        // Solved: the buttons stay hidden and the game stays busy.
        if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
        return;
    }
    // Both wolves walk at the same time and the longer walk sets the wait. It stays 0 when neither
    // moves, which can still be a catch: the kid may have stepped onto a wolf.
    float longest = 0;
    PieceGB22* wolves[] = {wolf.get(), wolf2.get()};
    for (size_t i = 0; i < 2; ++i)
        if (turn_.wolfMoved[i] && wolves[i])
            longest = std::max(longest, wolves[i]->Walk(rules_->Map(), rules_->Wolf(static_cast<int>(i)), turn_.wolfStep[i]));
    Invoke("WolvesWalked", longest);
}

void GB22Mgr::WolvesWalked() {
    if (!turn_.caught) {
        UpdateBtns();
        busy_ = false;
        return;
    }
    if (tipGroup) tweenlib::DOFade(tipGroup.get(), 1.f, 0.3f);
    if (!catchAudioId.empty()) AudioSystem::PlayAudioWith(catchAudioId);
    Invoke("NewGame", caughtSeconds);
}

// The rules go back first, since PlacePieces and UpdateBtns read the cells from them. Presses
// count again while the message is still fading out.
void GB22Mgr::NewGame() {
    if (!rules_) return;
    rules_->NewGame();
    PlacePieces();
    UpdateBtns();
    busy_ = false;
    if (tipGroup) tweenlib::DOFade(tipGroup.get(), 0.f, 0.5f);
}

}  // namespace kesh::gb22

KESH_TYPE(kesh::gb22::GB22Mgr) {
    using T = kesh::gb22::GB22Mgr;
    KESH_FIELDS(T, kid, wolf, wolf2, buttons, tipGroup, btnRoot, catchAudioId, caughtSeconds);
    // These three names are given to Invoke as strings above, so a rename must change both places.
    t.Method("KidWalked", &T::KidWalked);
    t.Method("WolvesWalked", &T::WolvesWalked);
    t.Method("NewGame", &T::NewGame);
}
