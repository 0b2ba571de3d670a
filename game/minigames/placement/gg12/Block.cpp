/*
 * Drags a block, or the joined group it belongs to, by writing positions to the manager's board
 * and then calling Sync. The board holds position, group and area state, while this class keeps
 * only the grab offset and the glide state. Releasing goes through the board first, and what it
 * decides tells whether the block glides home.
 */
#include "game/minigames/placement/gg12/Block.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gg12 {

bool Block::Accepts(const PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && IsLeftMouse(data);
}

bool Block::IsInCenterArea() const {
    int i = Index();
    // Index is -1 without a manager, so testing it first also guards the pointer.
    return i >= 0 && gameManager->Ready() && gameManager->Board().Block(i).inArea;
}

bool Block::IsCombined() const {
    int i = Index();
    return i >= 0 && gameManager->Ready() && gameManager->Board().Block(i).combined;
}

void Block::OnDisabled() {
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

void Block::OnPointerDown(PointerEventData& data) {
    KeshDragInput::OnPointerDown(data);
    if (!Accepts(data) || !returning_) return;
    // A press stops the glide home where the block is.
    auto* rect = dynamic_cast<RectTransform*>(transform());
    tweenlib::Tweens::Kill(rect);
    returning_ = false;
    int i = Index();
    // The next drag measures from the board's position, so the board must learn where the glide
    // stopped.
    if (i >= 0 && rect) gameManager->Board().Block(i).pos = {rect->anchoredPosition.x, rect->anchoredPosition.y};
}

void Block::OnBeginDrag(PointerEventData& data) {
    // Refusing a block without an index here lets the begin and move handlers use the manager and
    // board unchecked.
    if (!Accepts(data) || returning_ || Index() < 0) return;
    // The pick-up is where the press was, not where the drag threshold was passed.
    pressAt_ = data.pressPosition;
    // pressAt_ must be set by now, as OnDragBeginHandle works out the offset from it.
    KeshDragInput::OnBeginDrag(data);
}

void Block::OnDragBeginHandle(Vector2, Vector2) {
    Gg12Board& board = gameManager->Board();
    const Gg12Block& b = board.Block(Index());
    Gg12Vec ref = b.group >= 0 ? board.GroupCentre(b.group) : b.pos;
    // A block at (100, 50) pressed at (90, 45) gets offset (10, 5), which keeps it from jumping to
    // the finger.
    offset_ = ref - gameManager->ToArea(pressAt_);
    transform()->SetAsLastSibling();
}

void Block::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Gg12Board& board = gameManager->Board();
    const int i = Index();
    const Gg12Block& b = board.Block(i);
    Gg12Vec ref = b.group >= 0 ? board.GroupCentre(b.group) : b.pos;
    // Measured from the current position on each move, so if the board holds the group back, the
    // gap is made up later and not lost. With offset (10, 5) and the finger at (120, 60), a block
    // at (100, 50) steps by (30, 15).
    Gg12Vec step = gameManager->ToArea(fingerPos) + offset_ - ref;
    // The step is added to this block's own position even in a group, where it was measured from
    // the centre.
    board.MoveBlock(i, b.pos + step);
    gameManager->Sync();
}

void Block::OnDragEndHandle(Vector2) {
    // Turned off mid-drag (the window closing): nothing judged.
    if (disabling_ || Index() < 0) return;
    Released(Index());
    gameManager->AfterCombines();
}

// Release must run before GlideHome, which reads the area and group state it leaves.
void Block::Released(int index) {
    gameManager->Board().Release(index);
    GlideHome(index);
}

void Block::GlideHome(int index) {
    const Gg12Block& b = gameManager->Board().Block(index);
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (b.inArea || b.group >= 0 || !rect) {
        gameManager->Sync();
        return;
    }
    // Set before the tween starts, so a completion that came at once would not be overwritten and
    // leave the block refusing drags.
    returning_ = true;
    tweenlib::DOAnchorPos(rect, {b.start.x, b.start.y}, ResetTime)->OnComplete([this] { returning_ = false; });
    gameManager->Sync();
}

}  // namespace kesh::gg12

KESH_TYPE(kesh::gg12::Block) {
    using T = kesh::gg12::Block;
    KESH_FIELDS(T, gameManager, leftTarget, leftHandle, rightTarget, rightHandle, upTarget, upHandle, downTarget, downHandle,
                ResetTime, combineEvent);
}
