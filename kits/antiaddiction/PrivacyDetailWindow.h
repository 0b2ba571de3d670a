#pragma once
// PrivacyDetailWindow: the full privacy text, read from the document's address each time it is
// shown; when that fails, the text packaged with the game ("Privacy_CN").

#include <string>

#include "engine/time/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {

class PrivacyDetailWindow : public AntiWindow {
    KESH_OBJECT(PrivacyDetailWindow, AntiWindow)
public:
    static constexpr const char* ScreenName = "AntiPrivacyDetailWindow";
    static constexpr const char* PackagedText = "Privacy_CN";

    Ptr<Button> closeBtn;
    Ptr<ScrollRect> scrollRect;
    Ptr<Text> descText;

    static void Open();
    void ChangeDesc(const std::string& content);
    void ClickClose() { CloseScreen(); }
    // Whether the last reading ended.
    bool IsLoaded() const { return _loaded; }

    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;

private:
    Routine LoadText();
    bool _loaded = false;
};

}  // namespace kesh
