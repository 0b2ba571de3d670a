#pragma once
// DragGB19: the base of the story's three tools, free-drag pieces. A drag takes the left button
// (or the first finger) while the game is controllable and the tool is Dragable; the tool follows
// the pointer with the offset it was picked up at, clamped between `minPos` and `maxPos` when they
// are set, and turned off mid-drag it goes home at once with nothing judged.
// Its subclasses judge the drop; SnapBack glides the tool home over 0.3 s, after which it may be
// dragged again. Positions are world points of the overlay canvas (pixels).

#include <functional>

#include "game/minigames/placement/gb19/GameGB19.h"
#include "game/minigames/placement/gb19/Gb19Rules.h"
#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb19 {

class DragGB19 : public mgview::FreeDragPiece {
    KESH_OBJECT(DragGB19, mgview::FreeDragPiece)
public:
    static constexpr float snapSeconds = 0.3f;

    Ptr<GameGB19> game;
    // Where the tool sees its target from; the tool itself when none.
    Ptr<Transform> checkPoint;
    bool Dragable = true;

    void OnAwake() override;
    void OnStart() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;

    Vector2 OriginPos() const { return originPos_; }
    bool Returning() const { return returning_; }

protected:
    virtual void StartHook() {}
    virtual void BeginDragHook() {}
    virtual void DragHook() {}
    virtual void EndDragHook() {}

    // Whether the check point is near `target` within `limit`.
    bool NearTo(const Transform* target, Gb19Point limit) const;
    // Glides home; then Dragable again and `after` runs.
    void SnapBack(std::function<void()> after = {});
    // At home at once.
    void JumpHome();
    Gb19Rules* Story() const { return game ? &game->Rules() : nullptr; }

private:
    RectTransform* Rect() const;

    Vector2 originPos_;
    bool returning_ = false;
};

}  // namespace kesh::gb19
