/*
 * Runs the batter stage as a chain of delayed calls. A click changes the batter and raises the
 * cover; OnSettled then asks for a judgement, which gives control back, starts the bake that ends
 * in Baked, or leads through ResetBowl to Reopen. The batter object decides the state, and
 * RefreshBowl copies it to the visible layers.
 */
#include "game/minigames/skill/gb10/GameGG10.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"
#include "game/minigames/skill/gb10/SelectionGG10.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb10 {

bool GameGG10::Accepts(const PointerEventData& data) {
    if (!VellicorGameManager::Controllable() || data.button != InputButton::Left) return false;
    return data.pointerId == -1 || data.pointerId == 0;
}

void GameGG10::ShowCover(bool shown) {
    if (_cover) _cover->SetActive(shown);
}

void GameGG10::ClickActByToolState(SelectionGG10* selection) {
    // The cover may be unset, so the running bake is checked as well.
    if (!selection || CoverShown() || bakeLeft_ > 0) return;
    ShowCover(true);
    Gb10Click click = batter_.Click(selection->index);
    RefreshBowl();
    if (!click.stopped) {
        for (const auto& s : selections)
            if (s && batter_.IsButtonClosed(s->index)) s->SetClosed(true);
    }
    Invoke("OnSettled", settleSeconds);
}

void GameGG10::RefreshBowl() {
    auto show = [](const Ptr<GameObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    };
    show(eggbeaterIn, batter_.Tool() == ToolState::Eggbeater);
    show(sieveIn, batter_.Tool() == ToolState::Sieve);
    show(eggInHand, batter_.Tool() == ToolState::WholeEgg);
    show(powder, batter_.Powder() == PowderState::Some);
    show(flour, batter_.Powder() == PowderState::Flour);
    if (!liquid) return;
    liquid->gameObject()->SetActive(batter_.Liquid() != LiquidState::None);
    switch (batter_.Color()) {
        case LiquidType::Green: liquid->color = green; break;
        case LiquidType::Milk: liquid->color = Milk; break;
        case LiquidType::Yellow: liquid->color = Yellow; break;
        // Without a mixed colour the tint follows the content: yellow for egg, the milk colour for
        // the rest.
        case LiquidType::None: liquid->color = batter_.Liquid() == LiquidState::Egg ? Yellow : Milk; break;
    }
}

void GameGG10::OnSettled() {
    // Lifted first and raised again for a cleared or failed batter, so only an undecided one
    // returns control to the player.
    ShowCover(false);
    switch (batter_.Judge()) {
        case Gb10Judgement::None: return;
        case Gb10Judgement::Cleared:
            ShowCover(true);
            if (liquid) {
                // The bake is shown by tinting the liquid, so it must be visible; its present tint
                // is the start of the blend.
                liquid->gameObject()->SetActive(true);
                bakeFrom_ = liquid->color;
            }
            bakeLeft_ = bakeSeconds;
            // Update only blends the colour over the same time; it is this call that ends the bake
            // and moves the stage on.
            Invoke("Baked", bakeSeconds);
            return;
        case Gb10Judgement::Failed:
            ShowCover(true);
            Invoke("ResetBowl", failSeconds);
            return;
    }
}

// The bowl empties now, but the buttons stay closed and the cover stays up until Reopen.
void GameGG10::ResetBowl() {
    batter_.Reset();
    RefreshBowl();
    Invoke("Reopen", refillSeconds);
}

void GameGG10::Reopen() {
    for (const auto& s : selections)
        if (s) s->SetClosed(false);
    ShowCover(false);
}

void GameGG10::Baked() {
    bakeLeft_ = 0;
    // Sets the exact final colour, since Update may not have reached the end of the blend by now.
    if (liquid) liquid->color = Cake;
    if (statusCtrl) statusCtrl->OnNext("baking");
}

void GameGG10::Update() {
    if (bakeLeft_ <= 0 || !liquid) return;
    // Stopping at 0 keeps the fraction below from passing 1. With 5.6 seconds in all and 1.4 left
    // it is 1 - 0.25 = 0.75.
    bakeLeft_ = std::max(0.f, bakeLeft_ - Time::deltaTime());
    float f = bakeSeconds > 0 ? 1.f - bakeLeft_ / bakeSeconds : 1.f;
    liquid->color = bakeFrom_ + (Cake - bakeFrom_) * f;
}

void GameGG10::OnDisabled() {
    // The bowl does not outlive the window's opening.
    batter_.Reset();
    BaseMiniGame::OnDisabled();
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10) {
    using T = kesh::gb10::GameGG10;
    KESH_FIELDS(T, selections, statusCtrl, _cover, eggbeaterIn, sieveIn, eggInHand, liquid, powder, flour, green, Milk, Yellow, Cake,
                settleSeconds, bakeSeconds, failSeconds, refillSeconds);
    // These names must match the strings given to Invoke above.
    t.Method("OnSettled", &T::OnSettled);
    t.Method("ResetBowl", &T::ResetBowl);
    t.Method("Reopen", &T::Reopen);
    t.Method("Baked", &T::Baked);
}
