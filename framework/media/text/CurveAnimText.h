#pragma once
// CurveAnimText: a UI mesh effect that bends a graphic's vertices into a slope (the right end
// rises by `strength`) and can place one marker object per vertex under `parent`.

#include "engine/ui/Graphic.h"

namespace kesh {

class CurveAnimText : public BaseMeshEffect {
    KESH_OBJECT(CurveAnimText, BaseMeshEffect)
public:
    float strength = 1;
    Ptr<GameObject> markerTemplate;
    Ptr<Transform> parent;

    // Rewrites the mesh as a triangle list (six vertices per quad).
    void ModifyMesh(VertexHelper& vh) override;
    // Destroys every marker under `parent`.
    void CleanIt();
};

}  // namespace kesh
