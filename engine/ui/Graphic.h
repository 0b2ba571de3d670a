#pragma once
// Graphic: the base of everything a canvas draws. It fills a VertexHelper with vertices in its
// rectangle's local space (OnPopulateMesh), then lets the mesh modifiers on its object change
// them (Shadow, Outline, any custom IMeshModifier). Raycasts test its rectangle, then every
// ICanvasRaycastFilter on it and its parents (masks, custom hit filters).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace kesh {

class Canvas;
class Material;
class Texture2D;

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;  // v = 0 at the top of the texture, as the renderer counts
};

// The mesh a graphic builds: vertices and triangles (three indices each).
class VertexHelper {
public:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(indices.size()); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddUIVertexQuad(const UIVertex quad[4]);
};

// Changes a graphic's mesh after it is built (effects, custom geometry).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A custom hit filter: components on a graphic or its parents that reject some screen points.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

class Graphic : public MonoBehaviour {
    KESH_OBJECT(Graphic, MonoBehaviour)
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplies `color`; selectables tint their target graphic through it.
    Color stateColor{1, 1, 1, 1};
    // Its own material ("material" in content), or null to draw plainly; tints by "_Color" and "_Alpha".
    Ptr<Material> material;
    Material* materialForRendering() const { return material.get(); }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    // The texture it draws, or null for plain colour.
    virtual Texture2D* mainTexture() const { return nullptr; }
    // Builds the mesh: OnPopulateMesh, then every enabled mesh modifier on the object.
    void BuildMesh(VertexHelper& vh);
    // Whether a screen point hits it (rectangle, then the filters up the hierarchy).
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void SetNativeSize() {}
    // Asks the layout of its parent to be rebuilt (size inputs changed).
    void SetLayoutDirty();
    void SetVerticesDirty() { ++meshVersion; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    int MeshVersion() const { return meshVersion; }

    // Size inputs for layout (preferred sizes of images and labels); negative: none.
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    Color DrawColor() const { return color * stateColor; }

private:
    int meshVersion = 0;
};

// Masks and rect masks clip graphics below them; a maskable graphic can opt out.
class MaskableGraphic : public Graphic {
    KESH_OBJECT(MaskableGraphic, Graphic)
public:
    bool maskable = true;
};

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public MaskableGraphic {
    KESH_OBJECT(Image, MaskableGraphic)
public:
    Ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left, 1 top-left,
    // 2 top-right, 3 bottom-right. Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;

    Texture2D* mainTexture() const override;
    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void GenerateSimple(VertexHelper& vh, Rect r) const;
    void GenerateSliced(VertexHelper& vh, Rect r) const;
    void GenerateTiled(VertexHelper& vh, Rect r) const;
    void GenerateFilled(VertexHelper& vh, Rect r) const;
    Rect DrawingRect() const;
};

class RawImage : public MaskableGraphic {
    KESH_OBJECT(RawImage, MaskableGraphic)
public:
    Ptr<Texture2D> texture;
    // In texture coordinates, v = 0 at the bottom.
    Rect uvRect{0, 0, 1, 1};

    Texture2D* mainTexture() const override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

// Clips the graphics below it to its rectangle and keeps pointers outside it from reaching them.
// The mask's own graphic is drawn unless `showMaskGraphic` is off.
class Mask : public MonoBehaviour, public ICanvasRaycastFilter {
    KESH_OBJECT(Mask, MonoBehaviour)
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    // The clip rectangle in the canvas's world space.
    Rect WorldRect() const;
};

class RectMask2D : public MonoBehaviour, public ICanvasRaycastFilter {
    KESH_OBJECT(RectMask2D, MonoBehaviour)
public:
    Vector4 padding;  // left, bottom, right, top
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    Rect WorldRect() const;
};

class BaseMeshEffect : public MonoBehaviour, public IMeshModifier {
    KESH_OBJECT(BaseMeshEffect, MonoBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Draws a copy of the mesh offset by `effectDistance` in `effectColor` under it.
class Shadow : public BaseMeshEffect {
    KESH_OBJECT(Shadow, BaseMeshEffect)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Adds a copy of the vertices [start, end) before the originals.
    void ApplyShadow(VertexHelper& vh, const VertexHelper& original, Vector2 offset) const;
};

// Four shadow copies, one per diagonal.
class Outline : public Shadow {
    KESH_OBJECT(Outline, Shadow)
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ImageType, "Simple", "Sliced", "Tiled", "Filled")
KESH_ENUM_NAMES(kesh::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
