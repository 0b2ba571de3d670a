#pragma once
// Block: one block of the building game. A drag (left button or first finger, while the game is
// controllable) moves it, or its whole group once it is joined (the group's centre kept inside
// the inner circle). Released inside the area it snaps onto a neighbour whose matching handle is
// close; released outside while single it glides back to its start over ResetTime, and a press
// stops that glide where it is. Its neighbours and handles are set in the template.

#include "engine/core/CallbackList.h"
#include "framework/media/drag/KeshDragInput.h"
#include "game/minigames/placement/gg12/BuildBlockGame.h"

namespace kesh::gg12 {

class Block : public KeshDragInput {
    KESH_OBJECT(Block, KeshDragInput)
public:
    Ptr<BuildBlockGame> gameManager;
    Ptr<Block> leftTarget;
    Ptr<Transform> leftHandle;
    Ptr<Block> rightTarget;
    Ptr<Transform> rightHandle;
    Ptr<Block> upTarget;
    Ptr<Transform> upHandle;
    Ptr<Block> downTarget;
    Ptr<Transform> downHandle;
    float ResetTime = 0.2f;
    CallbackList<> combineEvent;

    void OnDisabled() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    bool IsInCenterArea() const;
    bool IsCombined() const;
    bool Returning() const { return returning_; }
    int Index() const { return gameManager ? gameManager->IndexOf(this) : -1; }

protected:
    // After the board's release: the base glides a single block outside home.
    virtual void Released(int index);
    void GlideHome(int index);

private:
    static bool Accepts(const PointerEventData& data);

    Gg12Vec offset_;
    Vector2 pressAt_;
    bool returning_ = false;
    bool disabling_ = false;
};

}  // namespace kesh::gg12
