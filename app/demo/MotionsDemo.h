#pragma once
// MotionsDemo: the sample content's screen-motion demo. Placed in the scene it changes to the
// first view and, a moment later, opens the option window falling in from above (closed again by
// a short rise); its status label says whether that window is falling, shown or closed. Placed in
// a view or window template it gives the buttons their operations. The card window carries a
// pop-up component motion as its show and close effect.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class MotionsDemo : public MonoBehaviour {
    KESH_OBJECT(MotionsDemo, MonoBehaviour)
public:
    std::string firstView;
    std::string optionWindow = "MotionOption";
    std::string cardWindow = "MotionCard";
    // Opened this many seconds after the start when set.
    bool autoOpenOption = false;
    float autoOpenDelay = 0.5f;
    // Shows the option window's state when set.
    Ptr<Component> statusLabel;

    void Start() override;
    void Update() override;

    void OpenOption();
    void CloseOption();
    void OpenCard();
};

}  // namespace kesh::demo
