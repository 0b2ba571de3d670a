/*
 * Links the knobs to the rules: a change in any knob makes OnValueChange judge the whole lock
 * again through IsUnlock, which copies counters and answers into plain values for Gg17Rules.
 */
#include "game/minigames/skill/gg17/GameGG17.h"

#include "game/minigames/skill/gg17/Gg17Rules.h"
#include "game/minigames/skill/gg17/KnobGG17.h"

namespace kesh::gg17 {

void GameGG17::OnStart() {
    BaseMiniGame::OnStart();
    for (const Gg17Item& item : items)
        if (item.numObj) item.numObj->OnValueChange.AddListener(Delegate<void()>(this, "gg17 change", [this] { OnValueChange(); }));
}

bool GameGG17::IsUnlock() {
    std::vector<Gg17Knob> knobs;
    // A missing knob counts as 0, so its item is right only if the answer is "0".
    for (const Gg17Item& item : items) knobs.push_back({item.numObj ? item.numObj->counter : 0, item.correctValue});
    return Gg17Rules::Solved(knobs);
}

void GameGG17::OnValueChange() {
    if (IsUnlock()) Unlock();
}

void GameGG17::OnClear() {
    for (const Gg17Item& item : items) {
        if (!item.numObj) continue;
        item.numObj->clickable = false;
        // Changes the text alone; the counters that IsUnlock reads keep their values.
        item.numObj->Show(Gg17Rules::AnswerValue(item.correctValue));
    }
}

}  // namespace kesh::gg17

KESH_TYPE(kesh::gg17::Gg17Item) { KESH_FIELDS(kesh::gg17::Gg17Item, numObj, correctValue); }
KESH_TYPE(kesh::gg17::GameGG17) {
    using T = kesh::gg17::GameGG17;
    KESH_FIELDS(T, items);
    t.Method("OnValueChange", &T::OnValueChange).Method("OnClear", &T::OnClear);
}
