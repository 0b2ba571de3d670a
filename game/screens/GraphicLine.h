#pragma once
// Line graphics: UI images that build their own mesh, a textured band along a curve.
// GraphicLine draws a band along the Bezier curve from `begin` through the `middle` transforms to
// `end`; the middle transforms either trail the two ends (so the band bends while they move) or
// are placed by others. GraphicLineFollow draws a second band over a slice of a line's curve,
// locked to its bottom or top end. The curve is sampled again only when a control point moved,
// and a mesh is built again only when its curve, width, sprite, colour or rectangle changed.

#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"

namespace kesh {

class GraphicLine : public Image {
    KESH_OBJECT(GraphicLine, Image)
public:
    bool isShow = true;
    // The texture runs along the band in u (true) or in v (false).
    bool isHorizontal = false;
    // The band's width follows the sprite's proportions.
    bool isWidthDependheight = false;
    // Others move the middle transforms; otherwise the line pulls them into place.
    bool middleSetSelf = false;
    Ptr<Transform> begin;
    std::vector<Ptr<Transform>> middle;
    Ptr<Transform> end;
    float lerpSpeed = 10;
    float width = 5;
    int num = 50;
    Ptr<RectTransform> canvasRect;
    Ptr<Sprite> currentSprite;
    // The sprite's texture rectangle (min u, min v, max u, max v), v counted from the bottom.
    Vector4 uv{0, 0, 1, 1};
    // Control points in the line's local space at the last sampling.
    Vector3 lastBeginPos;
    std::vector<Vector3> lastMiddlePos;
    Vector3 lastEndPos;

    const std::vector<Vector3>& PosArr() const { return posArr; }
    // Samples the curve again when a control point moved.
    void CreatePosArr();
    // The line moves each middle transform towards its share of the way from begin to end.
    bool SetMiddlePos();
    // Picks up middle transforms that others moved.
    bool CheckMiddlePos();
    // No middle transform is missing.
    bool CheckMiddle() const;
    void SetSpriteInfo();

    // Raised each time the curve is sampled again.
    std::uint64_t Samplings() const { return samplings; }

    void Start() override;

protected:
    // Moves the middles and samples the curve when the line is drawn.
    void PrepareMeshInputs() override;
    void OnPopulateMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;

private:
    Vector3 ToLocal(const Transform& t) const;
    // Re-creates lastMiddlePos when the number of middle transforms changed.
    bool FitMiddleList();
    std::vector<Vector3> posArr;
    bool sampled = false;
    // The curve was sampled for the coming build: the build does not move the middles again.
    bool prepared = false;
    std::uint64_t samplings = 0;
};

class GraphicLineFollow : public Image {
    KESH_OBJECT(GraphicLineFollow, Image)
public:
    enum class LockPoint { None = 0, LockBottom = 1, LockTop = 2 };

    bool isShow = true;
    Ptr<GraphicLine> graphicLine;
    LockPoint lockType = LockPoint::None;
    // Shares of the followed curve: 0 at its beginning, 1 at its end.
    float bottomRate = 0;
    float topRate = 1;
    bool isWidthDependheight = false;
    float width = 5;
    Ptr<RectTransform> canvasRect;
    Ptr<Sprite> currentSprite;
    Vector4 uv{0, 0, 1, 1};

    const std::vector<Vector3>& PosArr() const { return posArr; }
    // Takes its slice of the followed curve.
    void CreatePosArr();
    void SetSpriteInfo();

    void Start() override;

protected:
    void PrepareMeshInputs() override { SetSpriteInfo(); }
    void OnPopulateMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;

private:
    std::vector<Vector3> posArr;
};

namespace line_graphics {
// The band over `points`: two vertices per point, two triangles between neighbours.
void BuildBand(VertexHelper& vh, const std::vector<Vector3>& points, float width, Vector4 uv, bool isHorizontal, Color color);
// The sprite's texture rectangle (min u, min v, max u, max v); the whole texture without one.
Vector4 OuterUV(const Sprite* sprite);
}  // namespace line_graphics

}  // namespace kesh

KESH_ENUM_NAMES(kesh::GraphicLineFollow::LockPoint, "None", "LockBottom", "LockTop")
