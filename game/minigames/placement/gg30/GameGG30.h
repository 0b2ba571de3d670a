#pragma once
// GameGG30: pens dragged onto a picture. A pen let go left of the tray near a free point of its
// kind draws it (the put sound plays), else it goes back at once. A tree is drawn by the tree
// pen's skeleton and its point's picture fades out 2 s later; a house closes input (story mode)
// while the bottle and then the house pen play, and 4.6 s later its picture fades in and input
// opens; a rope shows its picture; a car or a bridge pen stays on its point. The tree pen draws
// three points and the house pen two, every other pen one; a used-up pen is hidden. When every
// point is drawn the game calls Unlock of the BaseMiniGame on its object.

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gg30/GG30Obj.h"

namespace kesh::gg30 {

class GameGG30 : public BaseObject {
    KESH_OBJECT(GameGG30, BaseObject)
public:
    static constexpr float treeBgDelay = 2;
    static constexpr float housePenDelay = 4.2f;
    static constexpr float houseBgDelay = 4.6f;

    std::vector<Ptr<GG30Point>> points;
    // Every pen of the game.
    std::vector<Ptr<GG30Obj>> pens;
    Ptr<Transform> housePenRoot;
    Ptr<SkeletonGraphic> hPenSg;
    Ptr<SkeletonGraphic> hBottleSg;
    Ptr<Transform> treePenRoot;
    Ptr<SkeletonGraphic> tPenSg;
    Ptr<SkeletonGraphic> flashSg;
    Ptr<Transform> flashRoot;
    std::string au_put;
    int treeUseCount = 0;
    int houseUseCount = 0;

    void OnAwake() override;
    void OnDestroyed() override;

    void PlayHousePen();
    // A house's picture fades in: input opens again, then the clear test.
    void HouseShown();
    void CheckClear();

    bool Unlocked() const { return unlocked_; }
    // True from a house's drawing until its picture fades in.
    bool Drawing() const { return storyPending_ > 0; }

private:
    void OnDropped(mgview::FreeDragPiece* pen);
    void OnFound(GG30Point* point, GG30Obj* pen);
    static void PlayThenHide(SpineEntity* se, const std::string& anim);
    // A point's or a pen's place in the pens' space.
    Vector2 PlaceOf(Transform* t) const;

    std::unique_ptr<SpineEntity> hPen_, hBottle_, tPen_, flash_;
    int storyPending_ = 0;
    bool unlocked_ = false;
};

}  // namespace kesh::gg30
