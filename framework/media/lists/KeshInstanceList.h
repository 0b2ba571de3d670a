#pragma once
// KeshInstanceList<T>: builds a grid of cells under itself from one template, keeps each cell's
// item of type T in a table by [column][row], and converts between cell indices and positions
// in world space, in its local space and on an overlay canvas. Columns grow to the right, rows
// downwards; cell (0, 0) sits at the list's origin. InstanceList stores the cell objects
// themselves.
//
// KeshInstanceListBase holds everything that does not depend on T (the registered type that
// content sees); subclasses of KeshInstanceList<T> override the creation hooks.

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/util/KeshPoint2.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

class KeshInstanceListBase : public BaseObject {
    KESH_OBJECT(KeshInstanceListBase, BaseObject)
public:
    // Raised after every rebuild.
    Event<void()> On_CreateCompleteHandle;
    int hCount = 1;
    int vCount = 1;
    Vector2 size{1, 1};
    Vector2 space{0.1f, 0.1f};
    Ptr<GameObject> cellTemplate;
    bool autoCreate = true;
    // Set to rebuild on the next frame.
    bool UpdateNow = false;

    Vector2 Pitch() const { return {size.x + space.x, size.y + space.y}; }

    // Destroys every child and builds the grid afresh, row by row, left to right.
    void ReCreat();

    virtual void OnCreat(int x, int y);
    virtual void ReadyCreat() {}
    virtual void CreatComplete() {}
    virtual void IsCreated(GameObject* /*cell*/, int /*x*/, int /*y*/) {}
    virtual void SetItemObject(GameObject* cell, int x, int y) = 0;

    void OnStart() override;
    void Update() override;

    Vector3 GetLocalPosition(int x, int y, bool fixOutSide = true) const;
    Vector3 GetLocalPosition(KeshPoint2 p, bool fixOutSide = true) const { return GetLocalPosition(p.IntX(), p.IntY(), fixOutSide); }
    Vector3 GetPosition(int x, int y, bool fixOutSide = true) const;
    Vector3 GetPosition(KeshPoint2 p, bool fixOutSide = true) const { return GetPosition(p.IntX(), p.IntY(), fixOutSide); }
    void SetLocalPosition(int x, int y, Transform* target) const { target->SetLocalPosition(GetLocalPosition(x, y)); }

    static KeshPoint2 GetLeft(int x, int y) { return {static_cast<float>(x - 1), static_cast<float>(y)}; }
    static KeshPoint2 GetRight(int x, int y) { return {static_cast<float>(x + 1), static_cast<float>(y)}; }
    static KeshPoint2 GetUp(int x, int y) { return {static_cast<float>(x), static_cast<float>(y - 1)}; }
    static KeshPoint2 GetDown(int x, int y) { return {static_cast<float>(x), static_cast<float>(y + 1)}; }
    static KeshPoint2 GetLeft(KeshPoint2 p) { return GetLeft(p.IntX(), p.IntY()); }
    static KeshPoint2 GetRight(KeshPoint2 p) { return GetRight(p.IntX(), p.IntY()); }
    static KeshPoint2 GetUp(KeshPoint2 p) { return GetUp(p.IntX(), p.IntY()); }
    static KeshPoint2 GetDown(KeshPoint2 p) { return GetDown(p.IntX(), p.IntY()); }
    KeshPoint2 GetLeftMost(int y) const { return {0, static_cast<float>(y)}; }
    KeshPoint2 GetRightMost(int y) const { return {static_cast<float>(hCount - 1), static_cast<float>(y)}; }
    KeshPoint2 GetUpMost(int x) const { return {static_cast<float>(x), 0}; }
    KeshPoint2 GetDownMost(int x) const { return {static_cast<float>(x), static_cast<float>(vCount - 1)}; }
    KeshPoint2 GetLeftMost(KeshPoint2 p) const { return GetLeftMost(p.IntY()); }
    KeshPoint2 GetRightMost(KeshPoint2 p) const { return GetRightMost(p.IntY()); }
    KeshPoint2 GetUpMost(KeshPoint2 p) const { return GetUpMost(p.IntX()); }
    KeshPoint2 GetDownMost(KeshPoint2 p) const { return GetDownMost(p.IntX()); }
    static KeshPoint2 GetPointByDirection(KeshPoint2 current, KeshDirection direction);

    KeshPoint2 GetIndexByPosition(Vector3 worldPosition, bool fixIndex = true) const;
    Vector2 GetFloatIndexByPosition(Vector3 worldPosition, bool fixIndex = true) const;
    // The list is a UI element on an overlay canvas: a world position is a screen point.
    KeshPoint2 GetIndexByPosition_UI(Vector2 screenPoint, bool fixIndex) const;
    KeshPoint2 FixIndex(int x, int y) const;
    bool CheckOutSide(int x, int y) const { return x < 0 || x > hCount - 1 || y > vCount - 1 || y < 0; }
    bool CheckOutSide(KeshPoint2 p) const { return CheckOutSide(p.IntX(), p.IntY()); }

protected:
    virtual void ResetTable() = 0;
};

template <class T>
class KeshInstanceList : public KeshInstanceListBase {
public:
    // [column][row]; empty until the first build.
    std::optional<std::vector<std::vector<Ptr<T>>>> instances;

    T* GetItemObject(int x, int y) const {
        if (!instances || CheckOutSide(x, y)) return nullptr;
        const auto& column = (*instances)[static_cast<size_t>(x)];
        if (static_cast<size_t>(y) >= column.size()) return nullptr;
        return column[static_cast<size_t>(y)].get();
    }
    T* GetItemObject(KeshPoint2 p) const { return GetItemObject(p.IntX(), p.IntY()); }

    void SetItemObject(GameObject* cell, int x, int y) override {
        if (!instances || x < 0 || y < 0 || static_cast<size_t>(x) >= instances->size()) return;
        auto& column = (*instances)[static_cast<size_t>(x)];
        if (static_cast<size_t>(y) >= column.size()) return;
        if (!cell) {
            column[static_cast<size_t>(y)] = nullptr;
            return;
        }
        T* item = nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            item = cell;
        else
            item = cell->GetComponent<T>();
        if (!item) {
            Debug::LogError("在该对象未找到组件" + T::StaticType().name);
            return;
        }
        column[static_cast<size_t>(y)] = Ptr<T>(item);
    }

protected:
    void ResetTable() override {
        instances.emplace(static_cast<size_t>(std::max(hCount, 0)), std::vector<Ptr<T>>(static_cast<size_t>(std::max(vCount, 0))));
    }
};

class InstanceList : public KeshInstanceList<GameObject> {
    KESH_OBJECT(InstanceList, KeshInstanceList<GameObject>)
};

}  // namespace kesh
