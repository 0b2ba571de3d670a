#pragma once
// FlowerGB14: one flower of the tree and its click area. A left click (or a first finger's tap)
// while the game is controllable opens a closed flower ("act1", then "loop2") or closes an open
// one ("act2", then "loop1"); when the animation ends the flower's entry is recorded and the game
// judged. Clicks during its own animation are ignored.

#include <memory>
#include <string>

#include "engine/input/EventHandlers.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gb14/GameGB14.h"

namespace kesh::gb14 {

class FlowerGB14 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(FlowerGB14, BaseObject)
public:
    Ptr<GameGB14> game;
    Ptr<SkeletonGraphic> target;
    int id = 1;
    // 1 when the flower should end open, 0 when closed.
    int correctValue = 1;
    bool isOpened = false;
    std::string openAudioId;
    std::string closeAudioId;

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnClick();

    bool Locked() const { return lock_; }

private:
    void Ended();

    std::unique_ptr<SpineEntity> seFlower_;
    bool lock_ = false;
};

}  // namespace kesh::gb14
