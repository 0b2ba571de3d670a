#pragma once
// BeamLineGB26: one colour of the beam, a UI polyline of points in its own 0 to 1 space (0 its
// rectangle's left or bottom edge, 1 the right or top), drawn in the graphic's colour.

#include <vector>

#include "engine/ui/Graphic.h"

namespace kesh::gb26 {

class BeamLineGB26 : public MaskableGraphic {
    KESH_OBJECT(BeamLineGB26, MaskableGraphic)
public:
    std::vector<Vector2> points;
    float width = 12;

    void SetPoints(const std::vector<Vector2>& p);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace kesh::gb26
