/*
 * Keeps one log console object, made from the template on the first show. Closing only deactivates
 * it, so the next show brings back the same object and model.
 */
#include "framework/core/settings/KeshLogSetting.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

void KeshLogSetting::ShowLog() {
    if (!logPrefab) return;
    if (_logConsole) {
        _logConsole->SetActive(true);
        return;
    }
    GameObject* shown = Instantiate(logPrefab.get());
    if (!shown) return;
    _logConsole = Ptr<GameObject>(shown);
    console = std::make_shared<LogConsole>();
    // The command is stored in the console itself, so a shared pointer here would form a cycle and
    // keep the console alive for good.
    std::weak_ptr<LogConsole> model = console;
    console->RegisterCommand("copy_logs", "Copy logs to clipboard.", [model](const std::vector<std::string>&) {
        if (auto c = model.lock()) KeshTool::CopyToClipboard(c->Text());
    });
    console->RegisterCommand("close_log", "Close log.", [this](const std::vector<std::string>&) { CloseLog(); });
}

void KeshLogSetting::CloseLog() {
    if (_logConsole) _logConsole->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshLogSetting) { KESH_FIELDS(kesh::KeshLogSetting, logPrefab); }
