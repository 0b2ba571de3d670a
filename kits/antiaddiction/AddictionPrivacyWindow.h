#pragma once
// AddictionPrivacyWindow: asks for consent to the privacy terms. Agree is enabled only while the
// toggle is on; agreeing stores the consent, disagreeing ends the game.

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiButtonLabel.h"
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {

class AddictionPrivacyWindow : public AntiWindow {
    KESH_OBJECT(AddictionPrivacyWindow, AntiWindow)
public:
    static constexpr const char* ScreenName = "AntiAddictionPrivacyWindow";

    Ptr<ScrollRect> scrollRect;
    Ptr<Text> privacyTipText;
    Ptr<Button> agreeBtn;
    Ptr<Button> disagreeBtn;
    Ptr<Toggle> agreeToggle;
    Ptr<AntiButtonLabel> agreeLabel;

    static void Open();
    void ClickAgree();
    void ClickDisagree();
    // Opens the full privacy text.
    void ClickPrivacyBtn();
    void UpdateButtons();

    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;

private:
    void OnToggle(bool) { UpdateButtons(); }
};

}  // namespace kesh
