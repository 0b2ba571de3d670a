/*
 * Base for a panel that holds a list of modes and one action button. Start runs Init once, and
 * Update then calls UpdateAction on every frame, so overrides of UpdateAction should stay cheap.
 * The two response hooks do nothing here; a panel that reacts to a result overrides them.
 */
#pragma once
// UI_UserBackBase: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/service/BaseResponse.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh {

class UI_UserBackBase : public MonoBehaviour {
    KESH_OBJECT(UI_UserBackBase, MonoBehaviour)
public:
    Ptr<Button> button_Action;
    std::vector<Ptr<UI_UserModeBase>> modeArr;
    Ptr<LabelGraphic> text_Switch;

    void Awake() override;
    void Start() override { Init(); }
    void Update() override { UpdateAction(); }

    virtual void Init();
    virtual void UpdateAction();
    virtual void UrlSuccess(const BaseResponse&) {}
    virtual void UrlFail(const BaseResponse&) {}
    void SetActionButton(bool active);
    void SwitchMode(bool needInit);
    void ActionToUrl();
    int CurrentLoginIndex() const { return currentLoginIndex; }
    UI_UserModeBase* ActiveMode() const;

protected:
    // Starts at 0; outside code can read it but not set it.
    int currentLoginIndex = 0;
};

}  // namespace kesh
