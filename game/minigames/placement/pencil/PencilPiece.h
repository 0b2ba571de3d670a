#pragma once
// PencilPiece: one pencil. In the tray a click turns it a quarter turn (not within 0.1 s of a
// drag's end): its points turn with it, and the picture shows the pencil flat or upright; a drag carries it and lights the board cells under its points. It tells its game
// of the drag's begin, moves and end; the game decides where it lies. Input takes the left button
// or the first finger, only while the game is controllable and its game is not busy.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::pencil {

class PencilPiece : public KeshDragInput {
    KESH_OBJECT(PencilPiece, KeshDragInput)
public:
    static constexpr float clickPause = 0.1f;

    // One child point per cell the pencil covers; the last lands on its cell's centre.
    std::vector<Ptr<Transform>> points;
    // The picture lying flat and standing upright (a quarter turn); a half turn turns the object.
    Ptr<Image> image;
    Ptr<Sprite> flatSprite;
    Ptr<Sprite> uprightSprite;

    Delegate<bool()> busy;
    Event<void(PencilPiece*)> onPicked;
    Event<void(PencilPiece*)> onMoved;
    Event<void(PencilPiece*)> onDropped;

    // Set by the game: the pencil lies in the tray.
    bool inTray = true;
    float Angle() const { return angle_; }
    bool CanClick() const { return canClick_; }
    // Where the drag began (world).
    Vector3 PickedAt() const { return pickedAt_; }
    // A quarter turn, as a click in the tray makes it.
    void Turn();
    void SetCanClick() { canClick_ = true; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    bool Takes(const PointerEventData& data) const;
    void ShowTurn();

    float angle_ = 0;
    bool canClick_ = true;
    bool pressed_ = false;
    bool disabling_ = false;
    Vector3 grab_, pickedAt_;
    std::vector<Vector3> flatPoints_;
    Vector2 flatSize_;
};

}  // namespace kesh::pencil
