#pragma once
// KeshGrid: lays its children out in rows or columns of fixed cells (or snaps them to the cell
// raster), sorted by a chosen rule, optionally gliding there on springs, and shifts the block so
// the chosen pivot sits at its origin. It re-lays out once before its first frame and then once
// per enable (repositionNow), disabling itself after each.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/util/KeshMath.h"

namespace kesh {

class KeshGrid : public MonoBehaviour {
    KESH_OBJECT(KeshGrid, MonoBehaviour)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    Vector2 offset;
    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    KeshPivot pivot = KeshPivot::TopLeft;
    // Cells per line; 0 or less is one endless line.
    int maxPerLine = 0;
    float cellWidth = 1;
    float cellHeight = 1;
    bool animateSmoothly = false;
    bool hideInactive = false;
    std::function<void()> onReposition;
    // A strict "comes before" order for Custom sorting.
    std::function<bool(Transform*, Transform*)> onCustomSort;
    bool mReposition = false;
    bool mInitDone = false;

    // Writing true re-lays out on the next frame.
    void repositionNow(bool value);

    std::vector<Transform*> GetChildList();
    Transform* GetChild(int index);
    int GetIndex(Transform* trans);
    void AddChild(Transform* trans, bool sort = false);
    bool RemoveChild(Transform* trans);

    virtual void Init() { mInitDone = true; }
    void Start() override;
    void Update() override;
    virtual void Sort(std::vector<Transform*>& /*list*/) {}
    virtual void Reposition();
    void Reposition(bool useSmoothAnim);
    virtual void ResetPosition(const std::vector<Transform*>& list);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshGrid::Arrangement, "Horizontal", "Vertical", "CellSnap")
KESH_ENUM_NAMES(kesh::KeshGrid::Sorting, "None", "Alphabetic", "Horizontal", "Vertical", "Custom")
