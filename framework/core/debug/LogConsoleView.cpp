/*
 * Shows the newest lines of a console model as one block of text on a label. Awake finds the label
 * and creates the model, and Refresh, run from every LateUpdate, rebuilds the text only after a
 * change.
 */
#include "framework/core/debug/LogConsoleView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace kesh {

namespace {

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[W] ";
        case LogType::Error:
            return "[E] ";
        case LogType::Log:
            break;
    }
    return "";
}

}  // namespace

void LogConsoleView::Awake() {
    if (!label) label = Ptr<Text>(GetComponent<Text>());
    console = std::make_unique<LogConsole>();
}

void LogConsoleView::Refresh() {
    if (!label || !console) return;
    std::vector<LogLine> lines = console->Visible();
    // The count stops growing once the model is full, so the newest line tells changes apart too.
    std::string last = lines.empty() ? std::string() : lines.back().text;
    // shownCount starts at SIZE_MAX, so the first call writes the label even when there are no
    // lines.
    if (lines.size() == shownCount && last == shownLast) return;
    shownCount = lines.size();
    shownLast = last;
    std::string text;
    size_t first =
        lines.size() > static_cast<size_t>(std::max(maxLines, 0)) ? lines.size() - static_cast<size_t>(std::max(maxLines, 0)) : 0;
    for (size_t i = first; i < lines.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += Prefix(lines[i].type) + lines[i].text;
    }
    label->SetText(text);
}

}  // namespace kesh

KESH_TYPE(kesh::LogConsoleView) { KESH_FIELDS(kesh::LogConsoleView, label, maxLines); }
