#pragma once
// AgeTipWindow: the document's age-tip text for the game's age rating.

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {

class AgeTipWindow : public AntiWindow {
    KESH_OBJECT(AgeTipWindow, AntiWindow)
public:
    static constexpr const char* ScreenName = "AgeTipWindow";

    Ptr<Button> closeBtn;
    Ptr<ScrollRect> scrollRect;
    Ptr<Text> descText;

    static void Open();
    void ClickClose() { CloseScreen(); }

    void OnAwake() override;
    void OnStart() override;
    void OnShowed() override;
};

}  // namespace kesh
