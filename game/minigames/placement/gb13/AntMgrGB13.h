#pragma once
// AntMgrGB13: the ant beside the dial. It idles (`act0`, then the first of `act`) until clicked;
// a click during an idle cycle only ends the loop after that cycle, and each later click plays
// `act0` and the next of three click animations, then `emptyLoop`, with the click area hidden
// meanwhile.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gb13/Gb13Rules.h"

namespace kesh::gb13 {

class AntMgrGB13 : public BaseObject {
    KESH_OBJECT(AntMgrGB13, BaseObject)
public:
    Ptr<GameObject> clickArea;
    Ptr<SkeletonGraphic> target;
    std::string act0 = "act0";
    std::vector<std::string> act{"act1", "act2", "act3"};
    std::string emptyLoop = "loop";

    void OnStart() override;
    void OnDestroyed() override;
    void OnClick();

    const Gb13AntCycle& Cycle() const { return cycle_; }
    std::string Playing() const { return seAnt_ ? seAnt_->AnimationName() : std::string(); }

private:
    void Idle();
    std::string ActAt(int index) const;

    Gb13AntCycle cycle_;
    std::unique_ptr<SpineEntity> seAnt_;
};

}  // namespace kesh::gb13
