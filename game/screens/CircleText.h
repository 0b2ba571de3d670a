#pragma once
// Curved text: CircleText and CircleTextAndImage bend a UI text's character quads onto a circle of
// `radius` hanging below the line (x = 0 keeps its place, larger x goes clockwise);
// CircleTextAndImage also places a copy of `bg` at each bent character. CircleTextMesh bends a
// world text-mesh text before it is drawn, a character's x becoming an arc length on the circle.

#include <vector>

#include "engine/text/TextMeshLabel.h"
#include "engine/ui/Graphic.h"

namespace kesh {

// Bends every quad (four vertices each) of the mesh; the centre of each bent quad goes to
// `centres` when given.
void BendQuadsOntoCircle(VertexHelper& vh, int radius, float spaceCoff, std::vector<Vector3>* centres);

class CircleText : public BaseMeshEffect {
    KESH_OBJECT(CircleText, BaseMeshEffect)
public:
    int radius = 100;  // 0: straight
    float spaceCoff = 1;
    void ModifyMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;
};

class CircleTextAndImage : public BaseMeshEffect {
    KESH_OBJECT(CircleTextAndImage, BaseMeshEffect)
public:
    int radius = 100;
    float spaceCoff = 1;
    Ptr<GameObject> bg;
    std::vector<Vector3> iPos;
    bool _initialized = false;
    void ModifyMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;

private:
    bool placing = false;
    Routine SetBg();
};

class CircleTextMesh : public MonoBehaviour {
    KESH_OBJECT(CircleTextMesh, MonoBehaviour)
public:
    float radius = 0;
    void Start() override;
    void OnDestroy() override;
    void RingText(TextMeshLabel& info);

protected:
    // After a fresh layout was bent.
    virtual void AfterBend(TextMeshLabel& info) { (void)info; }

private:
    Ptr<TextMeshLabel> label;
    // The vertices this bent last, to know a layout already bent from a new one.
    std::vector<Vector3> lastBent;
};

// The same bending; a copy of `bg` goes to the centre of every character but the last, and `root`
// sits at (0, 83) for a text of several lines, else at (0, 26).
class CircleTextMeshAndImage : public CircleTextMesh {
    KESH_OBJECT(CircleTextMeshAndImage, CircleTextMesh)
public:
    Ptr<GameObject> bg;
    std::vector<Vector3> iPos;
    std::vector<Vector3> vPos;
    bool _initialized = false;
    Ptr<RectTransform> root;

protected:
    void AfterBend(TextMeshLabel& info) override;

private:
    bool placing = false;
    Routine SetBg();
};

}  // namespace kesh
