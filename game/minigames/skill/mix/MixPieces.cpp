/*
 * Plays the bottle and potion animations of the mixing game around a shared data manager. A bottle
 * click books the item under the _Current count and plays the take-out at once. After delayTime,
 * UserItem books it under the other count and ClickPotionAnim starts the potion. When the potion's
 * act ends, PotionEnded decides between winning, closing the window and looping on.
 */
#include "game/minigames/skill/mix/MixPieces.h"

#include "engine/core/GameObject.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh::mix {

// ---- the bottle ----------------------------------------------------------------------------------

SpineEntity* ClickSpinePlayBottle::Entity() {
    // Made on first use, because a bottle can animate a piece before that piece's Start has run.
    if (!_spineEntity) _spineEntity = std::make_unique<SpineEntity>(this);
    return _spineEntity.get();
}

void ClickSpinePlayBottle::Start() {
    // A piece turned on and played already has its handle.
    if (_spineEntity) return;
    ClickSpinePlayArea::Start();
}

const std::string& ClickSpinePlayBottle::ActByStep(int step) const {
    switch (step) {
        case 1: return act1;
        case 2: return act2;
        case 3: return act3;
        case 4: return act4;
        case 5: return act5;
        // Step 6 has no act of its own, so its loop serves for both.
        default: return loop6;
    }
}

const std::string& ClickSpinePlayBottle::LoopByStep(int step) const {
    switch (step) {
        case 1: return loop1;
        case 2: return loop2;
        case 3: return loop3;
        case 4: return loop4;
        case 5: return loop5;
        default: return loop6;
    }
}

std::string ClickSpinePlayBottle::GetActName() const {
    // Without a manager the count is taken as 0.
    return ActByStep(MixRules::BottleStep(potionDataManager ? potionDataManager->GetItemCountById(buttelId) : 0));
}

std::string ClickSpinePlayBottle::GetLoopName() const {
    return LoopByStep(MixRules::BottleStep(potionDataManager ? potionDataManager->GetItemCountById(buttelId) : 0));
}

void ClickSpinePlayBottle::OnClickHandle(PointerEventData& e) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = e.pointerId == -1 || e.pointerId == 0;
    if (!first || e.button != InputButton::Left || Lock || !potionDataManager) return;
    if (potionDataManager->JudgeToWin_Current()) return;
    // PlayTakeOutAnim reads the _Current count, so this call has to come before it. GetActName
    // reads the other count, which this click touches only when UserItem runs.
    potionDataManager->UseItem_Current(buttelId);
    // Both calls wait the same delayTime, with UserItem queued first, since ClickPotion picks its
    // act from what has arrived.
    Invoke("UserItem", delayTime);
    Invoke("ClickPotionAnim", delayTime);
    PlayTakeOutAnim();
}

void ClickSpinePlayBottle::PlayTakeOutAnim() {
    // Reads the manager without a check; OnClickHandle has already turned away a bottle that has
    // none.
    const int left = potionDataManager->GetItemCountById_Current(buttelId);
    switch (MixRules::TakeOut(left)) {
        case MixTakeOut::Bottle:
            Entity()->SetAnimation(0, GetActName(), false);
            if (!CanTurnClick) RemoveClickHandler();
            break;
        case MixTakeOut::Piece:
        case MixTakeOut::LastPiece: {
            const int index = MixRules::PieceFor(left);
            ClickSpinePlayBottle* piece =
                index >= 0 && index < static_cast<int>(clickSpinePlayBottles.size()) ? clickSpinePlayBottles[static_cast<size_t>(index)].get() : nullptr;
            if (piece) {
                piece->gameObject()->SetActive(true);
                // Piece 0 plays its act2, piece 1 its act3 and piece 2 its act4; later pieces play
                // act5.
                const std::string& name = index == 2 ? piece->act4 : index == 1 ? piece->act3 : index == 0 ? piece->act2 : piece->act5;
                piece->Entity()->SetAnimation(MixRules::TrackFor(left), name, false);
            }
            // The last item is out, and OnClickHandle ignores a locked bottle from here on.
            if (left == 0) Lock = true;
            break;
        }
        case MixTakeOut::None: break;
    }
}

void ClickSpinePlayBottle::UserItem() {
    if (potionDataManager) potionDataManager->UseItem(buttelId);
}

void ClickSpinePlayBottle::ClickPotionAnim() {
    if (Potion) Potion->ClickPotion();
}

// ---- the potion ----------------------------------------------------------------------------------

SpineEntity* ClickSpinePlayPotion::Entity() {
    if (!_spineEntity) _spineEntity = std::make_unique<SpineEntity>(this);
    return _spineEntity.get();
}

void ClickSpinePlayPotion::Start() {
    if (_spineEntity) return;
    ClickSpinePlayArea::Start();
}

void ClickSpinePlayPotion::ClickPotion() {
    if (!CanTurnClick) RemoveClickHandler();
    if (!postionDataManager) return;
    // The act goes by what has arrived now. PotionEnded asks Arrived() again, so an item that
    // arrives while the act plays still counts towards the ending.
    const MixPotionAct which = MixRules::PotionAct(postionDataManager->Arrived());
    const std::string& name = which == MixPotionAct::Act2 ? act2 : which == MixPotionAct::Act3 ? act3 : act;
    Entity()->PlayAnimation(name, false, SpineCompleteCallback(this, "mix potion", [this] { PotionEnded(); }));
}

void ClickSpinePlayPotion::PotionEnded() {
    if (!postionDataManager) return;
    switch (MixRules::PotionEnd(postionDataManager->Arrived())) {
        case MixPotionEnd::Won:
            Entity()->PlayAnimation(loop2, false);
            // Only this ending hands out the result; the other two just play their loops, and the
            // spoilt one also closes the window.
            postionDataManager->GetPropItem();
            break;
        case MixPotionEnd::Spoilt:
            Entity()->PlayAnimation(loop3, false);
            Invoke("CLoseWindow", closeDelay);
            break;
        case MixPotionEnd::Loop: Entity()->PlayAnimation(loop, false); break;
    }
}

void ClickSpinePlayPotion::CLoseWindow() {
    // The window may already have been closed during closeDelay, so it is checked first.
    if (GUIControl::IsWindowShow(ScreenName::MiniGame)) GUIControl::CloseWindow(ScreenName::MiniGame);
}

}  // namespace kesh::mix

KESH_TYPE(kesh::mix::ClickSpinePlayBottle) {
    using T = kesh::mix::ClickSpinePlayBottle;
    KESH_FIELDS(T, potionDataManager, Potion, clickSpinePlayBottles, delayTime, buttelId, act1, act2, act3, act4, act5, loop1,
                loop2, loop3, loop4, loop5, loop6);
    // UserItem and ClickPotionAnim are invoked by name, so these strings must stay the same as
    // those in OnClickHandle.
    t.Method("UserItem", &T::UserItem).Method("ClickPotionAnim", &T::ClickPotionAnim);
}
KESH_TYPE(kesh::mix::ClickSpinePlayPotion) {
    using T = kesh::mix::ClickSpinePlayPotion;
    KESH_FIELDS(T, postionDataManager, act, act2, act3, loop, loop2, loop3);
    // The odd capitals in CLoseWindow have to match the string that PotionEnded passes to Invoke.
    t.Method("ClickPotion", &T::ClickPotion).Method("CLoseWindow", &T::CLoseWindow);
}
