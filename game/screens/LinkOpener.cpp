/*
 * Finds the label on its own object, looks up the link under the pointer and hands that link's id
 * to the platform.
 */
#include "game/screens/LinkOpener.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"

namespace kesh {

void LinkOpener::OnPointerClick(PointerEventData& eventData) {
    auto* label = GetComponent<TextMeshLabelUI>();
    if (!label) return;
    const int link = label->FindLinkAt(eventData.position);
    // A negative index means no link was hit.
    if (link < 0) return;
    const TextInfo info = label->GenerateTextInfo();
    Application::OpenURL(info.linkInfo[static_cast<size_t>(link)].linkId);
}

}  // namespace kesh

KESH_TYPE(kesh::LinkOpener) {}
