#pragma once
// GameCodeManagerGB11: the code puzzle. A row of code wheels; each click judges them at once, and
// when every wheel shows its digit of `answer` the game reports with Unlock. The wheels take input
// only while the game is controllable (and the window's story mode after Unlock stops them).

#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/views/WrapCode.h"

namespace kesh::gb11 {

class GameCodeManagerGB11 : public BaseMiniGame {
    KESH_OBJECT(GameCodeManagerGB11, BaseMiniGame)
public:
    std::vector<Ptr<mgview::WrapCode>> codes;
    // Index-matched to `codes`.
    std::vector<int> answer;

    void OnStart() override;
    void OnDestroyed() override;
    bool IsUnlock() override { return IsRightAnswer(); }

    void JudgeToWin();
    bool IsRightAnswer() const;
    int Unlocks() const { return unlocks_; }

private:
    int unlocks_ = 0;
};

}  // namespace kesh::gb11
