#pragma once
// DartsBoard: the root of the dart-flight game: the swiped dart and the held dart, each thrown
// once along its curve. When both have landed on the board the game reports with Unlock.

#include "engine/input/EventHandlers.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb2 {

class Darts;
class DartsController;

class DartsBoard : public BaseMiniGame {
    KESH_OBJECT(DartsBoard, BaseMiniGame)
public:
    Ptr<RectTransform> board;
    Ptr<Darts> swiped;
    Ptr<DartsController> held;

    // The input the darts take: controllable, the left button or the first finger.
    static bool Accepts(const PointerEventData& data);
    // Whether a dart's point lies on the board.
    bool OnBoard(Transform* dart) const;
    bool IsUnlock() override;
    bool Solved() const { return solved_; }
    void Update() override;

private:
    bool solved_ = false;
};

}  // namespace kesh::gb2
