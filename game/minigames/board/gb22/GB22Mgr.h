#pragma once
// GB22Mgr: the kid and wolves game. The buttons around the kid (one per path leaving its node, in
// eight slots) walk it one node; then the wolves that see it step towards it. A catch shows the
// caught message, and 1.5 s later the pieces go back to their restart nodes. The kid on the exit
// calls Unlock of the BaseMiniGame on this object, and the game takes no more presses. A press
// during a turn is ignored.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb22/Gb22Rules.h"

namespace kesh::gb22 {

class PieceGB22;

class GB22Mgr : public BaseObject {
    KESH_OBJECT(GB22Mgr, BaseObject)
public:
    Ptr<PieceGB22> kid, wolf, wolf2;
    // The buttons in slot order: up, up2, right, right2, down, down2, left, left2.
    std::vector<Ptr<GameObject>> buttons;
    Ptr<CanvasGroup> tipGroup;
    Ptr<Transform> btnRoot;
    std::string catchAudioId;
    float caughtSeconds = 1.5f;

    void OnStart() override;
    void OnClick(int slot);
    void UpdateBtns();
    void HideBtns();
    void KidWalked();
    void WolvesWalked();
    void NewGame();

    bool Busy() const { return busy_; }
    const Gb22Rules* Rules() const { return rules_.get(); }

private:
    void PlacePieces();

    std::unique_ptr<Gb22Rules> rules_;
    Gb22Turn turn_;
    bool busy_ = false;
};

}  // namespace kesh::gb22
