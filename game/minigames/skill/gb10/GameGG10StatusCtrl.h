#pragma once
// GameGG10StatusCtrl: the three stage forms of the cake baking and its stage panels. OnNext
// applies the form of the stage reached ("baking", "cream", "fruit") and shows that stage's panel.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::gb10 {

class GameGG10StatusCtrl : public BaseObject {
    KESH_OBJECT(GameGG10StatusCtrl, BaseObject)
public:
    Ptr<SetStatusForm> status;
    Ptr<SetStatusForm> status2;
    Ptr<SetStatusForm> status3;
    // The four stage panels: batter, oven, cream, fruits.
    std::vector<Ptr<GameObject>> stages;

    void OnNext(const std::string& nextID);
    void ShowStage(int stage);
    int Stage() const { return stage_; }

private:
    int stage_ = 0;
};

}  // namespace kesh::gb10
