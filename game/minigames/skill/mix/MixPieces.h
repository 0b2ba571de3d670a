#pragma once
// The bottles and the potion of the mixing game, both click-animation areas.
// ClickSpinePlayBottle: a left click (or the first finger) pours a dose unless the bottle is
// locked or the click-time counts already read the goal; the dose reaches the potion delayTime
// later. The first pour plays the bottle's own animation, the next ones turn on its pieces, and
// the last locks the bottle.
// ClickSpinePlayPotion: each arriving dose plays an animation: the right mix glows and unlocks,
// an all-empty set spoils and closes the window a second later.

#include <string>
#include <vector>

#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/mix/PotionDataManager.h"
#include "game/world/areas/ClickSpinePlayArea.h"

namespace kesh::mix {

class ClickSpinePlayPotion;

class ClickSpinePlayBottle : public ClickSpinePlayArea {
    KESH_OBJECT(ClickSpinePlayBottle, ClickSpinePlayArea)
public:
    Ptr<PotionDataManager> potionDataManager;
    Ptr<ClickSpinePlayPotion> Potion;
    std::vector<Ptr<ClickSpinePlayBottle>> clickSpinePlayBottles;
    float delayTime = 0.5f;
    PostionComponent buttelId = PostionComponent::Yellow;
    std::string act1 = "act1", act2 = "act2", act3 = "act3", act4 = "act4", act5 = "act5";
    std::string loop1 = "loop1", loop2 = "loop2", loop3 = "loop3", loop4 = "loop4", loop5 = "loop5", loop6 = "loop6";

    void Start() override;
    void OnClickHandle(PointerEventData& e) override;
    std::string GetActName() const;
    std::string GetLoopName() const;
    // Timed calls: the dose counted at the potion, and the potion's animation.
    void UserItem();
    void ClickPotionAnim();
    // The skeleton handle, made at once for a piece turned on before its first frame.
    SpineEntity* Entity();

private:
    void PlayTakeOutAnim();
    const std::string& ActByStep(int step) const;
    const std::string& LoopByStep(int step) const;
};

class ClickSpinePlayPotion : public ClickSpinePlayArea {
    KESH_OBJECT(ClickSpinePlayPotion, ClickSpinePlayArea)
public:
    static constexpr float closeDelay = 1;

    Ptr<PotionDataManager> postionDataManager;
    std::string act = "act", act2 = "act2", act3 = "act3";
    std::string loop = "loop", loop2 = "loop2", loop3 = "loop3";

    void Start() override;
    void ClickPotion();
    void CLoseWindow();
    SpineEntity* Entity();

private:
    void PotionEnded();
};

}  // namespace kesh::mix
