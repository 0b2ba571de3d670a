/*
 * A click sends the typed project name as a JSON query and writes the plate number or a failure
 * text into the label.
 */
#include "kits/antiaddiction/PublishInformationExample.h"

#include "kits/antiaddiction/PublishInformation.h"

namespace kesh {

void PublishInformationExample::Awake() {
    if (inputField) inputField->SetText(SampleProjectName);
}

void PublishInformationExample::OnClick() {
    // An empty or absent input still sends a request, with an empty projectName, since the pair
    // list itself is not empty.
    std::string name = inputField ? inputField->text : std::string();
    // The routine runs on this panel: a panel that is gone hears nothing.
    StartCoroutine(PublishInformation::GetRequestData(
        PublishInformation::SendJson({"projectName", name}),
        [this](const std::string& plate) {
            if (text) text->SetText(plate);
        },
        [this] {
            if (text) text->SetText("获取失败");
        }));
}

}  // namespace kesh

KESH_TYPE(kesh::PublishInformationExample) {
    KESH_FIELDS(kesh::PublishInformationExample, text, inputField);
    t.Method("OnClick", &kesh::PublishInformationExample::OnClick);
}
