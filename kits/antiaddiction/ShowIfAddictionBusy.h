#pragma once
// ShowIfAddictionBusy: shows an overlay of the game's own while any kit window is open.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class ShowIfAddictionBusy : public MonoBehaviour {
    KESH_OBJECT(ShowIfAddictionBusy, MonoBehaviour)
public:
    Ptr<GameObject> dark;

    void Start() override;
    void OnDestroy() override;
    void Apply();
};

}  // namespace kesh
