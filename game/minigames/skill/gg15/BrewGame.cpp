/*
 * Carries a prop use from the event to the pot: OnUseProp starts a motion and a timer, and the
 * timer's end reports to `rules_`, redraws the marks and calls Clear if the pot is complete.
 * `playing_` counts the motions under way for each ingredient, as they may overlap. What OnStart
 * sets up outside this object, the listener and the raised bar, OnDestroyed takes back.
 */
#include "game/minigames/skill/gg15/BrewGame.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/util/DOTimer.h"
#include "game/screens/PropItems.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/PropItemSaveManager.h"

namespace kesh::gg15 {

namespace tw = tweenlib;

namespace {

// Adding and removing both build their handle here, so the owner and the key "brew" are the same
// in both calls.
EventHandle<std::string> Gg15UseHandle(BrewGame* game) {
    return EventHandle<std::string>(game, "brew", [game](std::string id) { game->OnUseProp(id); });
}

}  // namespace

Transform* BrewGame::IngredientAt(int index) const {
    // The order must follow Gg15Rules::Ingredients(), since one index reads both: 3 is SnowWater
    // here and "Item_Snow" there.
    const Ptr<Transform>* all[] = {&Herbs, &Honey, &Powder, &SnowWater, &LuckyPotion};
    if (index < 0 || index >= Gg15Rules::Count) return nullptr;
    return all[index]->get();
}

void BrewGame::OnStart() {
    BaseMiniGame::OnStart();
    for (int i = 0; i < Gg15Rules::Count; ++i)
        if (Transform* t = IngredientAt(i); t && Gg15Rules::Ingredients()[static_cast<size_t>(i)].shownWhilePlaying)
            t->gameObject()->SetActive(false);
    const bool done = rules_.Open([](const std::string& id) { return PropItemSaveManager::Instance().IsPropItemUsed(id); });
    Refresh();
    if (done) Clear();
    GameEventCenter::AddListener(EventId::PropItemUse, Gg15UseHandle(this));
    if (UI_PropItemManager* bar = UI_PropItemManager::Current()) {
        bar->RaiseOverWindows(true);
        // Kept so that OnDestroyed lowers the very bar raised here, even if Current() has changed
        // by then.
        raisedBar_ = Ptr<UI_PropItemManager>(bar);
    }
}

void BrewGame::OnDestroyed() {
    GameEventCenter::RemoveListener(EventId::PropItemUse, Gg15UseHandle(this));
    if (raisedBar_) raisedBar_->RaiseOverWindows(false);
    raisedBar_ = nullptr;
    BaseMiniGame::OnDestroyed();
}

void BrewGame::Refresh() {
    // A mark beyond the fifth stays off, because IsAdded is false for an index out of range.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->SetActive(rules_.IsAdded(static_cast<int>(i)));
}

void BrewGame::OnUseProp(const std::string& id) {
    const int index = rules_.OnUse(id);
    Transform* t = IngredientAt(index);
    if (index < 0) return;
    // Two uses 0.3 s apart with an `actSeconds` of 0.8 bring this to 2. The first end, at 0.8 s,
    // leaves 1 and the picture stays; the second, at 1.1 s, leaves 0 and hides it.
    ++playing_[static_cast<size_t>(index)];
    const Gg15Ingredient& ingredient = Gg15Rules::Ingredients()[static_cast<size_t>(index)];
    if (t && ingredient.shownWhilePlaying) {
        // Drops into the pot from above.
        t->gameObject()->SetActive(true);
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (rect) {
            const float restY = rect->anchoredPosition.y;
            rect->anchoredPosition.y = restY + dropHeight;
            tw::DOAnchorPosY(rect, restY, actSeconds);
        }
    } else if (t) {
        // Herbs and powder stay in view all the time, so they get a punch where they stand instead
        // of a drop.
        tw::DOPunchScale(t, {0.3f, 0.3f, 0}, actSeconds);
    }
    DOTimer::Timer(actSeconds, this, [this, index] {
        --playing_[static_cast<size_t>(index)];
        Transform* shown = IngredientAt(index);
        if (shown && Gg15Rules::Ingredients()[static_cast<size_t>(index)].shownWhilePlaying && playing_[static_cast<size_t>(index)] == 0)
            shown->gameObject()->SetActive(false);
        // True only for the addition that completes the pot, so a later use of the same item
        // replays its motion without a second Clear.
        const bool done = rules_.Added(index);
        Refresh();
        if (done) Clear();
    });
}

void BrewGame::Clear() {
    // The form is optional; the spoon stirs without it too.
    if (SetStatusForm* form = GetComponent<SetStatusForm>()) form->CallToAdd();
    DOTimer::Timer(1, this, [this] { PlaySpoonAudio(); });
    DOTimer::Timer(5, this, [this] { PlaySpoonAudio(); });
}

void BrewGame::PlaySpoonAudio() {
    ++stirs_;
    if (spoon) tw::DOPunchRotation(spoon.get(), {0, 0, 25}, 0.6f);
}

}  // namespace kesh::gg15

KESH_TYPE(kesh::gg15::BrewGame) {
    using T = kesh::gg15::BrewGame;
    KESH_FIELDS(T, Herbs, Honey, Powder, SnowWater, LuckyPotion, marks, spoon, actSeconds, dropHeight);
    t.Method("PlaySpoonAudio", &T::PlaySpoonAudio);
}
