/*
 * Runs the coin sequence across a scene change as two coroutines joined by the root's load event.
 * GetCoin closes input, moves this object out of the room and hooks CoinUp before the first wait;
 * the player switch then causes the load that starts the second half. CoinGate decides which calls
 * count, so repeated or late ones do nothing. Each way out, whether the end, a refusal or
 * destruction midway, drops the coin and opens input again.
 */
#include "game/minigames/skill/coin/CoinGet09B.h"

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/util/KeshTool.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/UI_Coin.h"
#include "game/screens/UI_HintForm.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::coin {

namespace {

skeleton::TrackEntry* CoinPlay(SkeletonGraphic* sk, const std::string& name, bool loop) {
    if (!sk || name.empty()) return nullptr;
    // The animation state is only asked for once the skeleton is initialised; a graphic that is
    // already valid is left as it is.
    if (!sk->IsValid()) sk->Initialize(false);
    skeleton::AnimationState* state = sk->state();
    return state ? state->SetAnimation(0, name, loop) : nullptr;
}

}  // namespace

GameObject* CoinGet09B::Coin() const { return _sg ? _sg->gameObject() : nullptr; }

void CoinGet09B::GetCoin() {
    if (!gate_.Get()) return;
    VellicorGameManager::SetStory();
    // The room goes with the switch; the root's UI parent is kept across it.
    KeshManager* root = KeshManager::Current();
    // Must come before the copy is made: the coin is created under this object's parent, so it too
    // lands outside the room. It is a sibling, not a child, which is why DropCoin has to destroy
    // it separately.
    if (root && root->uiParent) transform()->SetParent(root->uiParent.get(), false);
    if (auto* form = Resources::Load<GameObject>(templatePath)) {
        GameObject* copy = kesh::Instantiate(form, transform()->parent(), false);
        if (copy) {
            copy->name = form->name;
            copy->SetActive(true);
            _sg = Ptr<SkeletonGraphic>(copy->GetComponent<SkeletonGraphic>());
        }
    } else {
        // The sequence goes on without a picture; CoinPlay and DropCoin both accept a null _sg.
        Debug::LogWarning(std::string("coin: no template ") + templatePath);
    }
    if (root) {
        root_ = Ptr<KeshManager>(root);
        root->onLoadComplete.Add(Event<void()>::Handler(this, &CoinGet09B::CoinUp));
        hooked_ = true;
    }
    CoinPlay(_sg.get(), actGetCoin, false);
    StartCoroutine(FirstHalf());
}

Routine CoinGet09B::FirstHalf() {
    co_await WaitForSeconds{CoinTimes::switchAfter};
    // A load that completes during the wait has already moved the gate to Second through CoinUp,
    // and the player must not be switched again.
    if (gate_.Half() != CoinHalf::First) co_return;
    UI_Coin* figure = UI_Coin::Instance();
    if (!figure || !root_) {
        Refuse("no coin figure to switch the player");
        co_return;
    }
    // A switch that is made points the figure's next tap back at this side.
    const std::string before = figure->nextSceneName;
    figure->ChangePlayer();
    // ChangePlayer's outcome is read from the scene name: unchanged means no switch was made and
    // no load will come to start the second half.
    if (figure->nextSceneName == before) Refuse("the other side's scene " + before + " cannot be loaded");
}

void CoinGet09B::CoinUp() {
    if (!gate_.Up()) return;
    // Unhooked at once, so that later loads do not call back into this object.
    Unhook();
    if (Transform* front = HintLayers::Front()) transform()->SetParent(front, false);
    StartCoroutine(SecondHalf());
}

// Counted from the load, the coin's second part starts at 0.2 s, the girl falls at 2.2 s and the
// end comes at 3.033 s.
Routine CoinGet09B::SecondHalf() {
    co_await WaitForSeconds{CoinTimes::coinUpAfter};
    CoinPlay(_sg.get(), actGetCoin2, false);
    co_await WaitForSeconds{CoinTimes::girlAfter};
    if (_coinSg) {
        _coinSg->gameObject()->SetActive(true);
        CoinPlay(_coinSg.get(), actGirlDown, false);
    }
    co_await WaitForSeconds{CoinTimes::endAfter};
    CoinPlay(_coinSg.get(), loopGirl, true);
    GameStatusExtension::SetStatus(_endParm);
    VellicorGameManager::SetPlay();
    DropCoin();
    // From here the gate no longer counts as running, so a later OnDestroy leaves the play mode
    // alone.
    gate_.Finish();
    if (!yearHooked_) {
        yearHooked_ = true;
        // Hooked only after the last step, so a level change during the sequence does not destroy
        // this object through OnYearChanged.
        world::LevelChangeSeam::onLevelChanged().Add(world::LevelChangeSeam::Handler(this, &CoinGet09B::OnYearChanged));
    }
}

void CoinGet09B::Refuse(const std::string& why) {
    Debug::LogWarning("coin: " + why);
    // The hook goes before the gate returns to Idle, as the next GetCoin adds it anew.
    Unhook();
    DropCoin();
    gate_.Refused();
    VellicorGameManager::SetPlay();
}

void CoinGet09B::Unhook() {
    if (!hooked_) return;
    hooked_ = false;
    if (root_) root_->onLoadComplete.Remove(Event<void()>::Handler(this, &CoinGet09B::CoinUp));
    root_ = {};
}

void CoinGet09B::DropCoin() {
    if (GameObject* coin = Coin()) KeshTool::DestroyObject(coin);
    _sg = {};
}

void CoinGet09B::OnYearChanged(const std::string&, const std::string&) { KeshTool::DestroyObject(gameObject()); }

void CoinGet09B::OnDestroy() {
    Unhook();
    if (yearHooked_) {
        yearHooked_ = false;
        world::LevelChangeSeam::onLevelChanged().Remove(world::LevelChangeSeam::Handler(this, &CoinGet09B::OnYearChanged));
    }
    // Cut off mid-way: nothing is left to hold the player's input.
    if (gate_.Running()) {
        DropCoin();
        VellicorGameManager::SetPlay();
    }
}

}  // namespace kesh::coin

KESH_TYPE(kesh::coin::CoinGet09B) {
    using T = kesh::coin::CoinGet09B;
    KESH_FIELDS(T, _coinSg, _endParm, actGetCoin, actGetCoin2, actGirlDown, loopGirl);
    t.Method("GetCoin", &T::GetCoin);
    t.Method("CoinUp", &T::CoinUp);
}
