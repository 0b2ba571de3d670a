#pragma once
// GB28Mgr: the token board. Once playable (the timed call "Playing", `openSeconds` after the
// start), a pressed token moves to the first empty node linked to the node it stands on (the
// first node within `reach` design units of it) over `moveSeconds`; when the move ends the
// board tests the tokens' values and, all at their targets, calls Unlock of the BaseMiniGame on
// this object and takes no more presses. One move runs at a time.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb28/GB28Grid.h"
#include "game/minigames/board/gb28/GB28Obj.h"
#include "game/minigames/board/gb28/Gb28Rules.h"

namespace kesh::gb28 {

class GB28Mgr : public BaseObject {
    KESH_OBJECT(GB28Mgr, BaseObject)
public:
    std::vector<Ptr<GB28Grid>> grids;
    float reach = 60;
    float moveSeconds = 0.3f;
    float openSeconds = 0.5f;
    std::string au_click;

    // Every token under the board, collected at creation.
    std::vector<Ptr<GB28Obj>> objs;
    bool playable = false;
    // The root canvas's scale factor (1 until the start).
    float r0 = 1;

    void OnAwake() override;
    void OnStart() override;

    void Playing() { playable = true; }
    void Begin(GB28Obj* token);
    void CheckClear();

    const Gb28Rules& Rules() const { return rules_; }
    bool Busy() const { return busy_; }
    int IndexOf(const GB28Obj* token) const;

private:
    Gb28Rules rules_;
    bool busy_ = false;
};

}  // namespace kesh::gb28
