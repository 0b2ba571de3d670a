#pragma once
// UnlockButton: the developer button that solves the open mini-game (SceneTool::UnlockMiniGame).
// With the debug setting (KeshSetting.showDebugger) off it turns its own object off when it wakes
// and adds nothing to the button.

#include "framework/core/app/BaseObject.h"

namespace kesh {

class UnlockButton : public BaseObject {
    KESH_OBJECT(UnlockButton, BaseObject)
public:
    void OnAwake() override;
};

}  // namespace kesh
