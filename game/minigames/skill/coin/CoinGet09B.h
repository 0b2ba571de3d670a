#pragma once
// CoinGet09B: the coin that hands the story from the boy to the girl. GetCoin (bound in the room)
// closes input, shows the coin from "UI/Coin09B" and, 0.9 s later, has the coin figure switch the
// player, which loads the other side's scene. The sequence outlives the room it was started in:
// its object moves under the root object's UI parent, and into the new scene's front layer once
// that has loaded. Then the coin finishes, the girl falls in and stands, the end status is set and
// input opens again, 3.033 s after the load. The girl stays until the year changes. Destroyed
// mid-way, it takes the coin with it and gives input back; every hook, routine and animation goes
// with it.

#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/time/Routine.h"
#include "game/minigames/skill/coin/CoinRules.h"
#include "game/world/status/StatusParam.h"

namespace kesh {
class KeshManager;
}  // namespace kesh

namespace kesh::coin {

class CoinGet09B : public MonoBehaviour {
    KESH_OBJECT(CoinGet09B, MonoBehaviour)
public:
    static constexpr const char* templatePath = "UI/Coin09B";

    // The girl, hidden until her fall.
    Ptr<SkeletonGraphic> _coinSg;
    // Set at the end of the second half.
    StatusParam _endParm;
    std::string actGetCoin = "act-GetCoin", actGetCoin2 = "act-GetCoin2";
    std::string actGirlDown = "act-girlDown", loopGirl = "loop-girl";

    // The first half; ignored once started.
    void GetCoin();
    // The second half, hooked to the root object's next load completion; ignored unless the first
    // half has run and the second has not started.
    void CoinUp();

    CoinHalf Half() const { return gate_.Half(); }
    bool Done() const { return gate_.Done(); }
    // The coin's copy while it shows.
    GameObject* Coin() const;

    void OnDestroy() override;

private:
    Routine FirstHalf();
    Routine SecondHalf();
    // The switch could not be made: the coin goes, input opens, the coin can be taken again.
    void Refuse(const std::string& why);
    void Unhook();
    void DropCoin();
    void OnYearChanged(const std::string& from, const std::string& to);

    CoinGate gate_;
    Ptr<SkeletonGraphic> _sg;
    Ptr<KeshManager> root_;
    bool hooked_ = false;
    bool yearHooked_ = false;
};

}  // namespace kesh::coin
