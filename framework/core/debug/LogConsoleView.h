#pragma once
// LogConsoleView: binds a label to a log console model and shows its newest visible lines. Put on
// a log template it is the console that KeshLogSetting shows; the debugger has one of its own.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogConsole.h"

namespace kesh {

class Text;

class LogConsoleView : public MonoBehaviour {
    KESH_OBJECT(LogConsoleView, MonoBehaviour)
public:
    // The label that shows the lines; the object's own when unset.
    Ptr<Text> label;
    int maxLines = 12;

    void Awake() override;
    void LateUpdate() override { Refresh(); }
    // Shows the newest lines when the model changed since the last call.
    void Refresh();
    LogConsole* Console() const { return console.get(); }

private:
    std::unique_ptr<LogConsole> console;
    size_t shownCount = SIZE_MAX;
    std::string shownLast;
};

}  // namespace kesh
