/*
 * Judges a light from its linked pieces and keeps the result only as the colour of `bg`, which Lit
 * reads back. Lit is therefore as fresh as the last Check, and false without an image even when
 * Check answers true.
 */
#include "game/minigames/placement/gb11/LightGB11.h"

#include "game/minigames/placement/gb11/Gb11Rules.h"

namespace kesh::gb11 {

bool LightGB11::Check() {
    std::vector<bool> right;
    right.reserve(linkItems.size());
    for (const Ptr<ItemGB11>& item : linkItems) right.push_back(item && item->InRightPos());
    bool lit = LightLit(right);
    if (bg) bg->color = lit ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0);
    return lit;
}

bool LightGB11::Lit() const { return bg && bg->color.a > 0.5f; }

void LightGB11::OnUnlock() {
    if (bg) bg->color = Color(1, 1, 1, 1);
}

}  // namespace kesh::gb11

KESH_TYPE(kesh::gb11::LightGB11) {
    KESH_FIELDS(kesh::gb11::LightGB11, bg, linkItems);
    t.Method("OnUnlock", &kesh::gb11::LightGB11::OnUnlock);
}
