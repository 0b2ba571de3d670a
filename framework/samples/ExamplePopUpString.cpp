/*
 * Sends sample text through the rich-tag conversion to a 3D label, hands out another component's
 * strings as pop-up values, and registers the sample types with their fields.
 */
#include "framework/samples/ExamplePopUpString.h"

#include "framework/core/localisation/richtags/RichTagManager.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"

namespace kesh {

void ExampleRichTag::Test() {
    if (textMesh) textMesh->SetText(RichTagManager::CovertText(text));
}

std::optional<std::vector<std::string>> ExamplePopUpString::OtherDatas() const {
    // No otherData gives nullopt, which a caller can tell apart from a source whose list is empty.
    if (!otherData) return std::nullopt;
    return otherData->StringDatas();
}

}  // namespace kesh

KESH_TYPE(kesh::ExampleRichTag) {
    KESH_FIELDS(kesh::ExampleRichTag, textMesh, text);
    t.Method("Test", &kesh::ExampleRichTag::Test);
}

KESH_TYPE(kesh::ExampleOtherData) {}

KESH_TYPE(kesh::ExamplePopUpString) {
    using P = kesh::ExamplePopUpString;
    KESH_FIELDS(P, normalString, publicString, publicStrings, getString, getListString, searchString, otherDataString, getListDatas,
                otherData, listValues);
}
