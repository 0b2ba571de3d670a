#pragma once
// PublishInformationExample: the sample panel of the publishing-information query. Its button asks
// for the plate number of the project named in its input.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace kesh {

class PublishInformationExample : public MonoBehaviour {
    KESH_OBJECT(PublishInformationExample, MonoBehaviour)
public:
    static constexpr const char* SampleProjectName = "TESTPRONAME";

    Ptr<Text> text;
    Ptr<InputField> inputField;

    void OnClick();
    void Awake() override;
};

}  // namespace kesh
