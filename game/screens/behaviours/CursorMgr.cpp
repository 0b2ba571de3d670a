/*
 * Keeps a cursor position within the screen and copies it to a transform. Start must run before
 * any move, since a zero screen size clamps every position to 0.
 */
#include "game/screens/behaviours/CursorMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace kesh {

void CursorMgr::Start() {
    _w = static_cast<float>(Screen::width());
    _h = static_cast<float>(Screen::height());
    _pos = {_w / 2, _h / 2, _pos.z};
    if (cursorT) cursorT->SetPosition(_pos);
}

void CursorMgr::UpdateCursorPos(float x, float y) {
    // Overshoot is dropped: 1900 plus 50 on a 1920 wide screen stops at 1920.
    _pos.x = std::clamp(_pos.x + sensitivity * x, 0.f, _w);
    _pos.y = std::clamp(_pos.y + sensitivity * y, 0.f, _h);
    if (cursorT) cursorT->SetPosition(_pos);
}

}  // namespace kesh

KESH_TYPE(kesh::CursorMgr) {
    using T = kesh::CursorMgr;
    KESH_FIELDS(T, cursorT, _pos, sensitivity);
}
