#pragma once
// AgeTipButton: the game's age-rating badge (8+, 12+, 16+) on a screen of the game; a click opens
// the age-tip window. It shows only on an enabled platform in Chinese with the settings asset's
// isShowAgeBtn set; once hidden it stays hidden. The badge follows each settings download.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

class AgeTipButton : public MonoBehaviour {
    KESH_OBJECT(AgeTipButton, MonoBehaviour)
public:
    Ptr<Button> button;
    // Indexed by AgeTipType: 8+, 12+, 16+.
    std::vector<Ptr<Sprite>> icons;

    // Hides the button unless it may show, and puts the current badge on it.
    void CheckShow();
    void OnClick();
    // The badge shown; none before a check found its picture.
    Sprite* Badge() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameObject* ButtonObject();
};

}  // namespace kesh
