#pragma once
// UVoffset: bends a world text along two lines. The character quads taken at the first frame
// (bottom-left, top-left, top-right, bottom-right) get their top corners moved by the line
// through LeftUp and RightUP and their bottom corners by the line through LeftDown and
// RightDown, every frame from the stored positions (so the offsets never add up).

#include <vector>

#include "engine/text/TextMeshLabel.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class UVoffset : public BaseObject {
    KESH_OBJECT(UVoffset, BaseObject)
public:
    std::vector<Vector3> positionList;
    Vector3 LeftUp, LeftDown, RightUP, RightDown;  // only y is used
    Ptr<TextMeshLabel> textMshPro;

    void Update() override { UpdatePositionList(); }
    void Init() { UpdatePositionList(); }
    void UpdatePositionList();
    void SetVertices();
};

}  // namespace kesh
