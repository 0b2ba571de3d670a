#pragma once
// Graphic: the base of everything a canvas draws. It fills a VertexHelper with vertices in its
// rectangle's local space (OnPopulateMesh), then lets the mesh modifiers on its object change
// them (Shadow, Outline, any custom IMeshModifier). Raycasts test its rectangle, then every
// ICanvasRaycastFilter on it and its parents (masks, custom hit filters).

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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

// The values a mesh is built from, compared with the last build's so that only a change rebuilds
// it. Values go in as their bytes: add fields one by one, never a struct with padding.
class MeshKey {
public:
    void Clear() { bytes.clear(); }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        std::memcpy(bytes.data() + at, &value, sizeof(T));
    }
    void Add(const std::string& s) {
        Add(s.size());
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    bool operator==(const MeshKey& other) const { return bytes == other.bytes; }
    void swap(MeshKey& other) noexcept { bytes.swap(other.bytes); }

private:
    std::vector<char> bytes;
};

// Changes a graphic's mesh after it is built (effects, custom geometry).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // Adds what ModifyMesh reads besides the mesh; false when that is not known, and the mesh is
    // then rebuilt at every draw.
    virtual bool AppendMeshInputs(MeshKey& key) const {
        (void)key;
        return false;
    }
};

// One texture's triangles of a graphic, in its rectangle's local space.
struct GraphicMesh {
    VertexHelper vh;
    Ptr<Texture2D> texture;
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

    // The meshes it draws (one per texture), built again only when what they are built from
    // changed: its colour, rectangle, texture, own fields, mesh modifiers or SetVerticesDirty.
    const std::vector<GraphicMesh>& Meshes();
    // How many times any graphic's meshes were built for drawing.
    static std::uint64_t MeshRebuildCount();

    // Size inputs for layout (preferred sizes of images and labels); negative: none.
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    Color DrawColor() const { return color * stateColor; }
    // Adds the fields its own type builds the mesh from; false for a type that does not say
    // (a subclass that adds fields of its own), whose mesh is then rebuilt at every draw.
    virtual bool AppendMeshInputs(MeshKey& key) const;
    // Brings inputs worked out from others up to date before Meshes() compares them (curves
    // sampled from moving points).
    virtual void PrepareMeshInputs() {}
    // Builds the meshes Meshes() keeps: one from BuildMesh by default.
    virtual void BuildMeshes(std::vector<GraphicMesh>& out);
    // The enabled mesh modifiers on its object, in component order.
    void CollectModifiers(std::vector<IMeshModifier*>& out) const;

private:
    int meshVersion = 0;
    bool meshesBuilt = false;
    std::vector<GraphicMesh> meshes;
    MeshKey meshKey, nextKey;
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
    bool AppendMeshInputs(MeshKey& key) const override;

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
    bool AppendMeshInputs(MeshKey& key) const override;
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
    bool AppendMeshInputs(MeshKey& key) const override;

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
