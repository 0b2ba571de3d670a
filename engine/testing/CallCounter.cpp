/*
 * Keeps a running count and rewrites the label at start and after each call.
 */
#include "engine/testing/CallCounter.h"

#include "engine/ui/Text.h"

namespace kesh {

void CallCounter::Count() {
    ++count;
    Show();
}

void CallCounter::Show() {
    if (!label) return;
    std::string text = format;
    // The first "{0}" is replaced; a format without one is shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
    label->SetText(text);
}

}  // namespace kesh

KESH_TYPE(kesh::CallCounter) {
    KESH_FIELDS(kesh::CallCounter, label, format, count);
    t.Method("Count", &kesh::CallCounter::Count);
}
