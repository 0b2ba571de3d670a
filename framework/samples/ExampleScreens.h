#pragma once
// The screens of the framework's sample application: a menu with start, save slots, options,
// credits and exit; the credits page; a game page that goes back to the menu; the options
// window (music and sound volume, language); and a test window that shows its open arguments.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class ExampleMenuView : public KeshView {
    KESH_OBJECT(ExampleMenuView, KeshView)
public:
    Ptr<Text> versionLabel;

    void OnAwake() override;
    // Hole effect forwards, then level "1".
    void ClickStartGame();
    void ClickSlot();
    void ClickOption();
    void ClickCredit();
    void ClickExit();
};

class ExampleCreditView : public KeshView {
    KESH_OBJECT(ExampleCreditView, KeshView)
public:
    // Three lines with blank lines between them; the last names the framework version.
    static std::string CreditText();

    Ptr<Text> versionLabel;

    void OnShowIng(const ScreenArgs& args) override;
    void ClickBack();
};

class ExampleGameView : public KeshView {
    KESH_OBJECT(ExampleGameView, KeshView)
public:
    // Kept for the content that sets them; nothing reads them.
    std::string nextLevel;
    std::string sortingLayer;

    // Hole effect forwards, the main scene, then the hole effect backwards.
    void ClickBack();
};

class ExampleOptionWindow : public KeshWindow {
    KESH_OBJECT(ExampleOptionWindow, KeshWindow)
public:
    Ptr<Slider> musicSlider;
    Ptr<Slider> audioSlider;
    Ptr<Text> languageText;
    // The languages of the language table, in table order.
    std::vector<LanguageId> languageIds;
    int curIndex = 0;

    // Opens window Option falling in over a second.
    static void Open();

    void OnAwake() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    // The next language of the table, wrapping to the first.
    void OnClickLanguage();
    // Closes with a short rise.
    void ClickDone();
    void OnBackScreenHandle() override { ClickDone(); }
    void RefreshTitle();

private:
    void OnMusicChanged(float value);
    void OnSoundChanged(float value);
};

class ExampleTestWindow : public KeshWindow {
    KESH_OBJECT(ExampleTestWindow, KeshWindow)
public:
    Ptr<Text> labelA;
    Ptr<Text> labelB;

    // Two or more string arguments: the first two go to the labels.
    void OnShowIng(const ScreenArgs& args) override;
    void ClickClose() { CloseScreen(); }
};

}  // namespace kesh
