#pragma once
// GameGB16: the fishing game's root. It shows the bait count and reports the solved game with
// Unlock once the hook tells it the pond is cleared.

#include "engine/ui/Text.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb16 {

class GameGB16 : public BaseMiniGame {
    KESH_OBJECT(GameGB16, BaseMiniGame)
public:
    Ptr<Text> baitText;

    void OnStart() override;
    void ShowCount(int count);
    void OnClearGame();
    bool Cleared() const { return cleared_; }

private:
    bool cleared_ = false;
};

}  // namespace kesh::gb16
