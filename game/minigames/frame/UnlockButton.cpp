/*
 * Decides once, on waking, whether the object stays on: missing settings count as debug off, and
 * an object without a Button just gets no listener.
 */
#include "game/minigames/frame/UnlockButton.h"

#include "engine/ui/Selectable.h"
#include "framework/core/settings/KeshSetting.h"
#include "game/screens/SceneTool.h"

namespace kesh {

void UnlockButton::OnAwake() {
    BaseObject::OnAwake();
    KeshSetting* setting = KeshSetting::Instance();
    if (!setting || !setting->showDebugger) {
        gameObject()->SetActive(false);
        return;
    }
    void (*unlock)() = &SceneTool::UnlockMiniGame;
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(Delegate<void()>(unlock));
}

}  // namespace kesh

KESH_TYPE(kesh::UnlockButton) {}
