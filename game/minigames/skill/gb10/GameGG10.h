#pragma once
// GameGG10: the cake baking's root and its first stage, the batter. A click on an item button
// puts the item in the bowl by the batter's rules behind the cover; when the item has settled the
// cover lifts and the batter is judged: a right one bakes (the liquid turns to the cake's colour)
// and the stage's status form applies, a wrong one empties the bowl and frees every button. The
// last stage reports with Unlock of this component. The bowl's state lives in this instance only,
// so every opening starts afresh.

#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gb10/Gb10Rules.h"

namespace kesh::gb10 {

class SelectionGG10;
class GameGG10StatusCtrl;

class GameGG10 : public BaseMiniGame {
    KESH_OBJECT(GameGG10, BaseMiniGame)
public:
    std::vector<Ptr<SelectionGG10>> selections;
    Ptr<GameGG10StatusCtrl> statusCtrl;
    // Blocks the buttons while shown.
    Ptr<GameObject> _cover;
    // The bowl's layers: the tools in it, the egg in hand, the liquid (tinted), the powders.
    Ptr<GameObject> eggbeaterIn;
    Ptr<GameObject> sieveIn;
    Ptr<GameObject> eggInHand;
    Ptr<Image> liquid;
    Ptr<GameObject> powder;
    Ptr<GameObject> flour;
    Color green{0.45f, 0.75f, 0.35f, 1};
    Color Milk{0.97f, 0.96f, 0.92f, 1};
    Color Yellow{0.98f, 0.84f, 0.35f, 1};
    Color Cake{0.82f, 0.60f, 0.36f, 1};
    // Seconds: an item settling, the bake, a failed bowl emptied, then refilled.
    float settleSeconds = 0.5f;
    float bakeSeconds = 5.6f;
    float failSeconds = 0.8f;
    float refillSeconds = 0.8f;

    // The input every piece of the game takes: controllable, the left button or the first finger.
    static bool Accepts(const PointerEventData& data);

    const Gb10Batter& Batter() const { return batter_; }
    bool CoverShown() const { return _cover && _cover->activeSelf(); }
    void ShowCover(bool shown);

    // A click on an item button.
    void ClickActByToolState(SelectionGG10* selection);
    void OnSettled();
    void ResetBowl();
    void Reopen();
    void Baked();
    void Update() override;
    void OnDisabled() override;

private:
    void RefreshBowl();

    Gb10Batter batter_;
    float bakeLeft_ = 0;
    Color bakeFrom_;
};

}  // namespace kesh::gb10
