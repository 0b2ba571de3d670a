#pragma once
// CursorMgr: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace kesh {

class CursorMgr : public MonoBehaviour {
    KESH_OBJECT(CursorMgr, MonoBehaviour)
public:
    Ptr<Transform> cursorT;
    Vector3 _pos;
    float sensitivity = 1;
    float _w = 0, _h = 0;

    void Start() override;
    void UpdateCursorPos(float x, float y);
    Vector3 GetPos() const { return _pos; }
};

}  // namespace kesh
