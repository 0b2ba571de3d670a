#pragma once
// GB26Mgr: the beam board's manager. 0.3 s after its start, and after every turn, lift and drop,
// it traces the beam afresh from the pieces and the map and draws each colour's line; when the
// pieces lit are 1, 2, 3, 5, 4, 10 in order the board is solved (no more input) and 1.5 s later it
// calls Unlock of the BaseMiniGame on its own object.

#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb26/Gb26Rules.h"

namespace kesh::gb26 {

class BeamLineGB26;
class GB26Data;
class GB26DragObj;
class GB26Obj;

class GB26Mgr : public BaseObject {
    KESH_OBJECT(GB26Mgr, BaseObject)
public:
    Ptr<GB26Data> dataMgr;
    std::vector<Ptr<GB26Obj>> objs;
    std::vector<Ptr<GB26DragObj>> dObjs;
    Ptr<BeamLineGB26> redLine;
    Ptr<BeamLineGB26> pinkLine;
    Ptr<BeamLineGB26> greenLine;
    Ptr<BeamLineGB26> blueLine;
    Ptr<BeamLineGB26> yellowLine;

    void OnStart() override;

    void Begin();
    void Unlock();

    const Gb26Beam& Beam() const { return beam_; }
    bool Solved() const { return solved_; }
    BeamLineGB26* LineOf(ColorType color) const;

private:
    void OnLine();

    Gb26Beam beam_;
    bool solved_ = false;
};

}  // namespace kesh::gb26
