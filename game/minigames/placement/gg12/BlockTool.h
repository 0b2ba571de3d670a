#pragma once
// BlockTool: the drill. Dragged freely (left button or first finger, while the game is
// controllable); dropped farther than the outer radius from the centre it glides home, dropped
// away from every drill place it stays, and dropped near a place not yet drilled it drills there
// unless a ray under the place finds more than one collider: the cover shows, the place's
// picture fades and goes, "act" plays, then the drill jumps home, the cover hides and "loop"
// plays. Each drilled place links its pair of blocks (places 1 and 2 together).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/drag/KeshDragInput.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gg12/Block.h"

namespace kesh::gg12 {

class BlockTool : public KeshDragInput {
    KESH_OBJECT(BlockTool, KeshDragInput)
public:
    static constexpr float backSeconds = 0.15f;

    Ptr<BuildBlockGame> gameManager;
    Ptr<GameObject> cover;
    std::vector<Ptr<Block>> downtargets;
    std::vector<Ptr<Block>> upTargets;
    // The drill places, children of the game's centre.
    std::vector<Ptr<RectTransform>> holes;
    Ptr<SkeletonGraphic> anim;
    CallbackList<> linkEvent0;
    CallbackList<> linkEvent1;
    CallbackList<> linkEvent2;

    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    const Gg12Drill* Drill() const { return drill_ ? &*drill_ : nullptr; }
    bool Drilling() const { return drilling_; }

private:
    RectTransform* Rect() const;
    int CollidersUnder(const Transform* hole) const;
    void DrillAt(int hole);

    std::optional<Gg12Drill> drill_;
    std::unique_ptr<SpineEntity> spineEntity_;
    Vector2 originPos_;
    Gg12Vec offset_;
    Vector2 pressAt_;
    bool drilling_ = false;
    bool disabling_ = false;
};

}  // namespace kesh::gg12
