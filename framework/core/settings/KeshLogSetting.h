#pragma once
// KeshLogSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/LogConsole.h"
#include "engine/scene/Resources.h"
#include "framework/core/settings/KeshExtraSetting.h"

namespace kesh {

// The in-game log console: a template shown on demand, with its copy and close commands.
class KeshLogSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshLogSetting, KeshExtraSetting)
public:
    Ptr<GameObject> logPrefab;
    // The console's object, none until shown.
    Ptr<GameObject> _logConsole;

    // Nothing without a template; shows the console, creating it on first use.
    void ShowLog();
    void CloseLog();
    // The console model behind the shown object; null until shown.
    LogConsole* Console() const { return console.get(); }
    // Editor hook.
    void AutoAsignPrefab(bool) {}

private:
    std::shared_ptr<LogConsole> console;
};

}  // namespace kesh
