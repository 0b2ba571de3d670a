#pragma once
// The spider on the boy's 1908 wall: dragged with the finger it sets its status to 1, let go it
// runs back to its place and sets 2; a click that was no drag sets 5. Its target follows it every
// frame. The run back is bound to the spider, so a spider destroyed on the way writes nothing.

#include "engine/core/Component.h"
#include "game/minigames/skill/scn/ScnRules.h"
#include "game/world/areas/DragArea.h"
#include "game/world/status/StatusParam.h"

namespace kesh::scn {

class SpiderDrag08B : public DragArea {
    KESH_OBJECT(SpiderDrag08B, DragArea)
public:
    static constexpr const char* statusId = "1-1908B-12";
    static constexpr float returnSeconds = 0.2f;

    Ptr<Transform> target;
    Vector3 originPos;
    StatusParam sp, sp2, sp3;
    bool drag = false;

    void OnStart() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragEnd() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Returned();
    SpiderRules rules_;
};

}  // namespace kesh::scn
