#pragma once
// AntiPrivacyButton: a button on a screen of the game that opens the privacy consent window. It
// shows only on an enabled platform in Chinese with the settings asset's isShowPrivacyBtn set.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class AntiPrivacyButton : public MonoBehaviour {
    KESH_OBJECT(AntiPrivacyButton, MonoBehaviour)
public:
    void OnClick();
    void Awake() override;
};

}  // namespace kesh
