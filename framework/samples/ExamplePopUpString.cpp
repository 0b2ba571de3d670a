#include "framework/samples/ExamplePopUpString.h"

#include "framework/core/localisation/RichTagSettings.h"

namespace kesh {

void ExampleRichTag::Test() {
    if (textMesh) textMesh->SetText(RichTagManager::CovertText(text));
}

std::optional<std::vector<std::string>> ExamplePopUpString::OtherDatas() const {
    if (!otherData) return std::nullopt;
    return otherData->StringDatas();
}

}  // namespace kesh

KESH_TYPE(kesh::ExampleRichTag) {
    t.Field("textMesh", &kesh::ExampleRichTag::textMesh);
    t.Field("text", &kesh::ExampleRichTag::text);
    t.Method("Test", &kesh::ExampleRichTag::Test);
}

KESH_TYPE(kesh::ExampleOtherData) {}

KESH_TYPE(kesh::ExamplePopUpString) {
    using P = kesh::ExamplePopUpString;
    t.Field("normalString", &P::normalString);
    t.Field("publicString", &P::publicString);
    t.Field("publicStrings", &P::publicStrings);
    t.Field("getString", &P::getString);
    t.Field("getListString", &P::getListString);
    t.Field("searchString", &P::searchString);
    t.Field("otherDataString", &P::otherDataString);
    t.Field("getListDatas", &P::getListDatas);
    t.Field("otherData", &P::otherData);
    t.Field("listValues", &P::listValues);
}
