/*
 * Fades a point's picture and reports to the game, and ties a pen's busy answer to its flag.
 * ActiveBg ends in HouseShown, which opens input before the clear test; DeActiveBg goes straight
 * to CheckClear.
 */
#include "game/minigames/placement/gg30/GG30Obj.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/placement/gg30/GameGG30.h"

namespace kesh::gg30 {

GameObject* GG30Point::Bg() const {
    Transform* bg = transform()->Find("bg");
    return bg ? bg->gameObject() : nullptr;
}

void GG30Point::ActiveBg() {
    if (GameObject* bg = Bg())
        if (auto* image = bg->GetComponent<Image>()) tweenlib::DOFade(image, 1.f, fadeSeconds);
    // Runs as the fade starts, and also without a picture; otherwise input would stay closed after
    // a house.
    if (game) game->HouseShown();
}

void GG30Point::DeActiveBg() {
    if (GameObject* bg = Bg())
        if (auto* image = bg->GetComponent<Image>()) tweenlib::DOFade(image, 0.f, fadeSeconds);
    if (game) game->CheckClear();
}

void GG30Obj::OnAwake() {
    FreeDragPiece::OnAwake();
    // The flag is read at each call, so later changes to `dragable` count at once.
    busy = Delegate<bool()>(this, "dragable", [this] { return !dragable; });
}

}  // namespace kesh::gg30

KESH_TYPE(kesh::gg30::GG30Point) {
    using T = kesh::gg30::GG30Point;
    KESH_FIELDS(T, pointType, done);
    t.Method("ActiveBg", &T::ActiveBg);
    t.Method("DeActiveBg", &T::DeActiveBg);
}
KESH_TYPE(kesh::gg30::GG30Obj) { KESH_FIELDS(kesh::gg30::GG30Obj, targetType, dragable); }
