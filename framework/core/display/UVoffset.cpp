// UVoffset: the text bend.

#include "framework/core/display/UVoffset.h"

KESH_TYPE(kesh::UVoffset) {
    KESH_FIELDS(kesh::UVoffset, positionList, LeftUp, LeftDown, RightUP, RightDown, textMshPro);
    t.Method("Init", &kesh::UVoffset::Init);
}

namespace kesh {

void UVoffset::UpdatePositionList() {
    if (!textMshPro) return;
    // Corners are captured only while the list is empty, and the mesh is updated first so that
    // characterInfo is filled when it is read.
    if (positionList.empty()) {
        textMshPro->ForceMeshUpdate();
        for (const auto& character : textMshPro->textInfo.characterInfo)
            for (const Vector3& corner : character.vertices) positionList.push_back(corner);
    }
    SetVertices();
}

void UVoffset::SetVertices() {
    // Fewer than six corners leave nothing to bend.
    if (!textMshPro || positionList.size() < 6) return;
    const auto& p = positionList;
    size_t n = p.size();
    // Slope of the top line: the anchors' rise over the x distance from the first corner to the
    // quad before the last, p[7] for 12 corners. A rise of 2 over 10 gives 0.2.
    float su = (RightUP.y - LeftUp.y) / (p[n - 5].x - p[1].x);
    float sd = (RightDown.y - LeftDown.y) / (p[n - 6].x - p[0].x);
    auto& characters = textMshPro->textInfo.characterInfo;
    // Takes whole quads that still have a character: 10 stored corners give two quads, and a
    // shorter text ends the loop early.
    for (size_t k = 0; k + 3 < n && k / 4 < characters.size(); k += 4) {
        Vector3* v = characters[k / 4].vertices;
        // At x 5 and y 1, a slope of 0.2 and LeftUp.y of 0.5 give 2.5.
        auto top = [&](size_t i) { return Vector3{p[i].x, p[i].y + su * p[i].x + LeftUp.y, p[i].z}; };
        auto bottom = [&](size_t i) { return Vector3{p[i].x, p[i].y + sd * p[i].x + LeftDown.y, p[i].z}; };
        v[0] = bottom(k);
        v[1] = top(k + 1);
        v[2] = top(k + 2);
        v[3] = bottom(k + 3);
    }
}

}  // namespace kesh
