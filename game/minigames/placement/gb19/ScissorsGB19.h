#pragma once
// ScissorsGB19: the scissors. Once the feather prop has been used (OnFeatherUsed), dropped on the
// feather on the bird they cut it loose: the feather's click area goes, the feather comes free
// and the scissors go. Any other drop glides them back.

#include "engine/core/GameObject.h"
#include "game/minigames/placement/gb19/DragGB19.h"
#include "game/minigames/placement/gb19/FeatherGB19.h"

namespace kesh::gb19 {

class ScissorsGB19 : public DragGB19 {
    KESH_OBJECT(ScissorsGB19, DragGB19)
public:
    Ptr<FeatherGB19> featherGB19;
    // The feather on the bird.
    Ptr<Transform> target01;
    // The click area of the uncut feather.
    Ptr<GameObject> featherClick;

    void OnFeatherUsed();

protected:
    void BeginDragHook() override { transform()->SetAsLastSibling(); }
    void EndDragHook() override;
};

}  // namespace kesh::gb19
