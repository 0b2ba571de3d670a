#pragma once
// Gg26Mgr: the judge of the switches. It gathers the switches below it when it wakes; after every
// press it calls Unlock of the BaseMiniGame on its object when every switch stands right, and
// plays its click in any case. It keeps no solved flag: the window's story mode stops the presses.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"

namespace kesh::gg26 {

class Gg26Obj;

class Gg26Mgr : public BaseObject {
    KESH_OBJECT(Gg26Mgr, BaseObject)
public:
    std::string au_click;

    void OnAwake() override;
    void OnClick();
    const std::vector<Ptr<Gg26Obj>>& Objs() const { return objs_; }

private:
    std::vector<Ptr<Gg26Obj>> objs_;
};

}  // namespace kesh::gg26
