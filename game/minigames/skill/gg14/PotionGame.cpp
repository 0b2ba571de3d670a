/*
 * Each accepted click changes `rules_`, which holds the amounts, and Refresh then redraws from it.
 * A pour runs as a chain of timers: OnContainerClicked starts it, AfterPour looks for containers
 * at the goal, and AfterEmpty books the result if there were some. `busy_` shuts out clicks until
 * the chain ends.
 */
#include "game/minigames/skill/gg14/PotionGame.h"

#include "framework/core/util/DOTimer.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg14 {

void PotionGame::InitGame() {
    std::vector<int> capacities;
    // A null entry still takes a slot, with capacity 1, so an index means the same container in
    // `rules_` and in `containers`.
    for (const auto& c : containers) capacities.push_back(c ? c->maxCount : 1);
    rules_ = Gg14Rules(capacities);
}

void PotionGame::OnStart() {
    BaseMiniGame::OnStart();
    SetCover(false);
    if (coverDown) coverDown->SetActive(false);
}

bool PotionGame::Accepts() const { return !busy_ && !solved_ && VellicorGameManager::Controllable(); }

Color PotionGame::ColourOf(int potion) const {
    // With three colours, potion 3 reads entry 2, while 0 and 4 give `plainColor`.
    if (potion < 1 || potion > static_cast<int>(medicineColors.size())) return plainColor;
    return medicineColors[static_cast<size_t>(potion - 1)];
}

void PotionGame::Refresh(float seconds) {
    const Color colour = ColourOf(rules_.Chosen());
    for (size_t i = 0; i < containers.size(); ++i) {
        Container* c = containers[i].get();
        if (!c) continue;
        const int index = static_cast<int>(i);
        if (rules_.Amount(index) != c->Shown()) c->ShowCount(rules_.Amount(index), colour, seconds);
        c->SetLifted(rules_.Lifted() == index);
    }
    for (const auto& p : potions)
        if (p) p->SetLifted(!rules_.Pouring() && p->index == rules_.Chosen());
    if (coverDown) coverDown->SetActive(rules_.Pouring());
}

void PotionGame::SetCover(bool on) {
    busy_ = on;
    if (cover) cover->SetActive(on);
}

void PotionGame::OnPotionClicked(Potion* potion) {
    if (!potion || !Accepts() || rules_.Pouring()) return;
    rules_.ClickPotion(potion->index);
    Refresh(fillSeconds);
}

void PotionGame::OnContainerClicked(Container* container) {
    if (!container || !Accepts()) return;
    int index = -1;
    for (size_t i = 0; i < containers.size(); ++i)
        if (containers[i].get() == container) index = static_cast<int>(i);
    Gg14Pour pour;
    const Gg14Click click = rules_.ClickContainer(index, &pour);
    if (click != Gg14Click::Poured) {
        Refresh(fillSeconds);
        return;
    }
    SetCover(true);
    if (Container* from = containers[static_cast<size_t>(pour.from)].get()) from->PlayPour(pour.to > pour.from, pourSeconds);
    // `rules_` already holds the result of the pour, and the display catches up in the second
    // half: with 0.6 s the redraw starts at 0.3 s and lasts 0.3 s.
    DOTimer::Timer(pourSeconds / 2, this, [this] { Refresh(pourSeconds / 2); });
    DOTimer::Timer(pourSeconds, this, [this] { AfterPour(); });
}

void PotionGame::AfterPour() {
    SetCover(false);
    const std::vector<int> full = rules_.AtGoal();
    if (full.empty()) return;
    SetCover(true);
    const Color colour = ColourOf(rules_.Chosen());
    // Only the picture empties here. `rules_` is told by Reach() in AfterEmpty, so no Refresh may
    // run in between, or it would show the old amounts again.
    for (int i : full)
        if (Container* c = containers[static_cast<size_t>(i)].get()) c->ShowCount(0, colour, emptySeconds);
    // The flask takes one goal amount, however many containers are full.
    if (flask) flask->Take(Gg14Rules::GoalOf(rules_.Chosen()).amount, colour, emptySeconds);
    DOTimer::Timer(emptySeconds, this, [this] { AfterEmpty(); });
}

void PotionGame::AfterEmpty() {
    // Read before Reach(), so the lamp belongs to the potion that was poured, whatever Reach()
    // does to the choice.
    const int lamp = Gg14Rules::GoalOf(rules_.Chosen()).lamp;
    rules_.Reach();
    if (goalPanel) goalPanel->SetGoal(lamp);
    Refresh(fillSeconds);
    SetCover(false);
    if (rules_.IsWon() && !solved_) {
        // Set before CheckUnlock, so Accepts already refuses clicks while that call runs.
        solved_ = true;
        CheckUnlock();
    }
}

void PotionGame::CleanPotion() {
    if (!Accepts() || !rules_.Pouring()) return;
    rules_.Clean();
    Refresh(fillSeconds);
}

}  // namespace kesh::gg14

KESH_TYPE(kesh::gg14::PotionGame) {
    KESH_FIELDS(kesh::gg14::PotionGame, potions, containers, goalPanel, flask, cover, coverDown, medicineColors, plainColor,
                fillSeconds, pourSeconds, emptySeconds);
    t.Method("CleanPotion", &kesh::gg14::PotionGame::CleanPotion);
}
