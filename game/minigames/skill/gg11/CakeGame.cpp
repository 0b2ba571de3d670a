/*
 * Connects the pieces' input to the rules and shows the outcome on the fruits. Turns and clicks
 * pass the same gate, change the rules first and only then move the pieces to match. Taking a
 * poisonous fruit away has two steps: the click starts its animation, and the animation's end
 * comes back through OnPoisonGone, where the win is checked.
 */
#include "game/minigames/skill/gg11/CakeGame.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gg11 {

namespace {

template <typename T>
int Gg11IndexOf(const std::vector<Ptr<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

}  // namespace

void CakeGame::InitGame() { rules_ = Gg11Rules(static_cast<int>(fruits.size()), static_cast<int>(poisonousFruit.size())); }

void CakeGame::Update() {
    BaseMiniGame::Update();
    // The plate is redrawn from the rules' turn each frame; a turn of 0.25 gives -90 degrees.
    if (cake) cake->SetLocalEulerAngles({0, 0, -360.f * rules_.Percent()});
}

bool CakeGame::Accepts() { return VellicorGameManager::Controllable(); }

void CakeGame::LowerAll() {
    // Call this after the rules have changed, since it drops the fruits they now hold as down.
    for (size_t i = 0; i < fruits.size(); ++i)
        if (fruits[i] && !rules_.Up(static_cast<int>(i))) fruits[i]->TweenDown();
}

void CakeGame::Turn(float dx, float width, float speed) {
    if (!Accepts() || solved_) return;
    rules_.Turn(dx, width, speed);
    LowerAll();
}

void CakeGame::OnFruitClicked(Fruit* fruit) {
    if (!fruit || !Accepts() || solved_) return;
    const int index = Gg11IndexOf(fruits, fruit);
    if (!rules_.ClickFruit(index)) return;
    LowerAll();
    // A second click on a lifted fruit leaves it down in the rules, and LowerAll has already
    // dropped it.
    if (rules_.Up(index)) {
        const float distance = obj1 && obj2 ? Vector3::Distance(obj2->position(), obj1->position()) : 0;
        fruit->TweenUp(distance);
    }
    // Drawn on top of its neighbours.
    if (Transform* holder = fruit->transform()->parent()) holder->SetAsLastSibling();
}

void CakeGame::OnPoisonClicked(PoisonousFruit* poison) {
    if (!poison || !Accepts() || solved_) return;
    // The rules accept a poisonous fruit once, so a repeated click cannot start a second
    // animation.
    if (rules_.ClickPoison(Gg11IndexOf(poisonousFruit, poison))) poison->PlayRemove();
}

// Not gated by Accepts: an animation that ends while input is blocked still counts.
void CakeGame::OnPoisonGone(PoisonousFruit* poison) {
    rules_.PoisonGone(Gg11IndexOf(poisonousFruit, poison));
    if (rules_.IsWon() && !solved_) {
        // Set before CheckUnlock so that the win is reported once and later input is refused.
        solved_ = true;
        CheckUnlock();
    }
}

}  // namespace kesh::gg11

KESH_TYPE(kesh::gg11::CakeGame) { KESH_FIELDS(kesh::gg11::CakeGame, cake, obj1, obj2, fruits, poisonousFruit); }
