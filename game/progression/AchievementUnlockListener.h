#pragma once
// AchievementUnlockListener: the game's own achievement rules. Props picked up count under
// "PROPS" (10, 50 and 100 unlock "2", "3" and "4"); five achievements unlock once every key of
// their set reads exactly 1 in the settings store. The rules run on every prop pick-up, every
// "CheckAchieve" and every game view set-up, and never unlock an id twice.
//
// ClickToGetAchievement: a content click that sets one rule key and asks the rules again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class AchievementUnlockListener {
public:
    // Listens for PropItemGet on the game bus and "CheckAchieve" on the framework bus (once, however
    // many listeners are made).
    void Init();
    void Check();
    static void CheckProp();
    static void OnPropItemGet(std::string itemId);
    static void OnCheckTargetAhievement();
    // Unlocks when not yet unlocked.
    static void UnlockAchievement(const std::string& id);
};

class ClickToGetAchievement : public MonoBehaviour {
    KESH_OBJECT(ClickToGetAchievement, MonoBehaviour)
public:
    // A rule key of the settings store.
    std::string tagId;

    void SetTag();
    void NotBusy() { _busy = false; }

private:
    bool _busy = false;
};

}  // namespace kesh
