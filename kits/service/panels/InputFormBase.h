#pragma once
// InputFormBase: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace kesh {

// Characters as UTF-16 code units.
size_t Utf16Length(std::string_view utf8);

class InputFormBase : public MonoBehaviour {
    KESH_OBJECT(InputFormBase, MonoBehaviour)
public:
    Ptr<LabelGraphic> text_Tips;

    virtual std::string InputStr() const { return ""; }
    // The tip shown when the check fails.
    virtual std::string CheckTips() const { return ""; }
    virtual void Init();
    virtual bool CheckInput() const { return true; }
    // Runs the check and shows its tip when it fails.
    bool CheckToTips();

protected:
    static std::string Read(const Ptr<InputField>& field) { return field ? field->text : ""; }
    static void Clear(const Ptr<InputField>& field) {
        if (field) field->SetText("");
    }
};

}  // namespace kesh
