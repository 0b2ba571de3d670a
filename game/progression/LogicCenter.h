#pragma once
// LogicCenter: the scene component that names the game's UI layers (the prop bar, pop-ups and the
// film curtain are created under them) and picks the collider areas under a point or a box, and
// the UI pieces under a pointer.

#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasWalk.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

class LogicCenter : public BaseObject {
    KESH_OBJECT(LogicCenter, BaseObject)
public:
    Ptr<Transform> uiFarLayer, uiNearLayer, uiEffectLayer, uiFrontLayer, uiLoadLayer, uiAnmationLayer, uiBgLayer;
    // The physics layers the picks test.
    int pickPieceLayerMask = Physics2D::AllLayers;

    // The component that woke last; none once it is gone.
    static LogicCenter* Instance() { return Run()._instance.get(); }

    void OnAwake() override { Run()._instance = Ptr<LogicCenter>(this); }

    // The T of every collider tagged `tagName` under a box of `size` at `point`, in hit order.
    template <class T>
    std::vector<T*> PickUseAreaFromSize(Vector2 point, Vector2 size, const std::string& tagName) const {
        std::vector<T*> found;
        Physics2D::SyncTransforms();
        for (Collider2D* collider : Physics2D::OverlapBoxAll(point, size, 0, pickPieceLayerMask)) {
            GameObject* go = collider ? collider->gameObject() : nullptr;
            if (!go || !go->CompareTag(tagName)) continue;
            if (T* component = go->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }

    // UI areas under the box at the finger, then world areas under the box (scaled to world units)
    // at the finger's world point; an area hit by both is listed twice.
    template <class T>
    std::vector<T*> PickUseArea(Vector2 fingerPos, Vector2 size, const std::string& tagName) const {
        std::vector<T*> found = PickUseAreaFromSize<T>(fingerPos, size, tagName);
        if (!Camera::main()) return found;
        const Vector3 world = KeshTool::UGUIToWorldPosition({fingerPos.x, fingerPos.y, 0});
        for (T* area : PickUseAreaFromSize<T>({world.x, world.y}, size / 100.0f, tagName)) found.push_back(area);
        return found;
    }

    // The T of the first collider tagged `tagName` at `point` (hit order); none when that collider
    // has no T. Only colliders that hold the point count, not those lying below it.
    template <class T>
    T* PickPieceAreaFromPoint(Vector2 point, const std::string& tagName) const {
        Physics2D::SyncTransforms();
        for (Collider2D* collider : Physics2D::OverlapPointAll(point, pickPieceLayerMask)) {
            GameObject* go = collider ? collider->gameObject() : nullptr;
            if (go && go->CompareTag(tagName)) return go->GetComponent<T>();
        }
        return nullptr;
    }

    // The piece at the finger taken as a point, else at the finger's world point.
    template <class T>
    T* CheckPieceArea(Vector2 fingerPos, const std::string& tagName) const {
        if (T* found = PickPieceAreaFromPoint<T>(fingerPos, tagName)) return found;
        if (!Camera::main()) return nullptr;
        const Vector3 world = KeshTool::UGUIToWorldPosition({fingerPos.x, fingerPos.y, 0});
        return PickPieceAreaFromPoint<T>({world.x, world.y}, tagName);
    }

    // The first T on a UI hit of the raycaster (the hit's object or below it), hits in order.
    // The tag is not looked at.
    template <class T>
    static T* CheckUIOverlap(GraphicRaycaster* raycaster, const PointerEventData& eventData, const std::string& /*tagName*/) {
        if (!raycaster) return nullptr;
        std::vector<RaycastResult> results;
        raycaster->Raycast(eventData, results);
        for (const RaycastResult& result : results) {
            GameObject* go = result.gameObject.get();
            if (T* found = go ? go->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    struct RunData {
        Ptr<LogicCenter> _instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
