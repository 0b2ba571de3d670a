#pragma once
// PathLineF0A: the path's line, a UI graphic of straight segments drawn over the board (an overlay
// canvas draws no world lines). Segments arrive with world end points, as a line drawer's do, and
// are kept in the graphic's own space; Clean hides them all.

#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/media/drawing/DrawLine.h"

namespace kesh::f0a {

class PathLineF0A : public MaskableGraphic {
    KESH_OBJECT(PathLineF0A, MaskableGraphic)
public:
    float thick = 14;

    void Clean();
    void DrawByPoints(const std::vector<DrawLineVO>& lines);
    // The segments drawn, in its own space.
    const std::vector<DrawLineVO>& Segments() const { return segments_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<DrawLineVO> segments_;
};

}  // namespace kesh::f0a
