#pragma once
// DartGamePanel: the score board: the round's total in three digits, the target sum, the two
// drawn colours (doubling and halving) and one lamp per won round.

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/drt/DrtRules.h"

namespace kesh::drt {

class DartGamePanel : public BaseObject {
    KESH_OBJECT(DartGamePanel, BaseObject)
public:
    // Units, tens and hundreds of the total.
    Ptr<Text> grade1;
    Ptr<Text> grade2;
    Ptr<Text> grade3;
    Ptr<Text> targetgrade;
    Ptr<Image> doubleColor;
    Ptr<Image> halveColor;
    std::vector<Ptr<Image>> lights;

    static Color ColorOf(DrtColor color);
    void ShowTotal(int total);
    void ShowRound(const DrtRules& rules);
    // Lamps 1..level lit, the others grey.
    void LightLevel(int level);
};

}  // namespace kesh::drt
