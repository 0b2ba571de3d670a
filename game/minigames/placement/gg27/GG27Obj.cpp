#include "game/minigames/placement/gg27/GG27Obj.h"

#include "engine/tweenlib/Tween.h"

namespace kesh::gg27 {

void GG27Obj::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    // A tween still carrying it to its last place stops where it is.
    tweenlib::Tweens::Kill(transform());
    column_ = transform()->position().x;
    FreeDragPiece::OnDragBeginHandle(fingerPos, startPos);
}

void GG27Obj::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    FreeDragPiece::OnDragMoveHandle(fingerPos, delta);
    Vector3 at = transform()->position();
    transform()->SetPosition({column_, at.y, at.z});
    onMoved.Invoke(this);
}

}  // namespace kesh::gg27

KESH_TYPE(kesh::gg27::GG27Obj) { KESH_FIELDS(kesh::gg27::GG27Obj, top, bottom); }
