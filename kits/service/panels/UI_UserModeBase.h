#pragma once
// UI_UserModeBase: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "kits/service/BaseResponse.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

using UserHandle = std::function<void(const BaseResponse&)>;

class UI_UserModeBase : public MonoBehaviour {
    KESH_OBJECT(UI_UserModeBase, MonoBehaviour)
public:
    std::string switchStr;
    Ptr<LabelGraphic> tipsText;

    virtual void Init() {}
    // Starts the mode's request; false, sending nothing, while a row fails.
    virtual bool UserUrl(UserHandle successHandle, UserHandle failHandle);
    virtual void CheckInputToAction() { checkAction = true; }
    virtual void UrlSuccess(const BaseResponse& form, const UserHandle& successHandle);
    virtual void UrlFail(const BaseResponse& form, const UserHandle& failHandle);
    bool CheckAction() const { return checkAction; }
    // Shows `text` for three seconds.
    void ShowTips(const std::string& text);

protected:
    // Runs every row's check (all, so every tip is current) and keeps the conjunction.
    void CheckRows(std::initializer_list<InputFormBase*> rows);
    bool checkAction = false;
};

}  // namespace kesh
