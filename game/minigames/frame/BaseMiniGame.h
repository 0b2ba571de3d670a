#pragma once
// BaseMiniGame: the base of every mini-game component and the one way a solved game reports to
// the level. Unlock posts "OnBubbleBoxClosed", runs OnUnlock, asks the window for story mode
// ("OnMGStoryModel", unless useUnlockMotion is off) and applies the statuses of the SetStatusForm
// on its object 0.6 s later (the timed call "AddStatus"). Unlock keeps no flag: a game calls it
// once. Games that apply their statuses themselves never call it.

#include "engine/core/CallbackList.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class BaseMiniGame : public BaseObject {
    KESH_OBJECT(BaseMiniGame, BaseObject)
public:
    static constexpr float addStatusDelay = 0.6f;

    bool useUnlockMotion = true;
    CallbackList<> onUnlockAction;

    // The base wake step, then InitGame.
    void OnAwake() override;

    virtual void InitGame() {}
    virtual bool IsUnlock() { return false; }
    // Unlock when IsUnlock holds.
    virtual void CheckUnlock();
    virtual void Unlock();
    virtual void OnUnlock();

    // CallToAdd of the SetStatusForm on this object, when there is one.
    void AddStatus();
};

}  // namespace kesh
