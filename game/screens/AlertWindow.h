#pragma once
// AlertWindow: the message dialog with a confirm and a cancel button. Every Show form ends in the
// five-argument one, which opens the window over the current one with the arguments {content,
// button type, confirm, cancel, close}. The close action runs on every way out, before the
// button's own action. Texts are shown as given: callers pass them already localised.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/media/lists/KeshGrid.h"
#include "framework/media/text/LocalizationLabel.h"

namespace kesh {

enum class AlertButtonType { confirm = 0, cancel = 1, confirmAndCancel = 2 };

class AlertWindow : public KeshWindow {
    KESH_OBJECT(AlertWindow, KeshWindow)
public:
    using Action = std::function<void()>;

    Ptr<LocalizationLabel> descLabel;
    Ptr<KeshGrid> grid;
    Ptr<GameObject> confirmObj;
    Ptr<GameObject> cancleObj;
    Action confirm;
    Action cancle;
    Action closeAction;
    AlertButtonType currentType = AlertButtonType::confirm;

    static void Show(const std::string& content);
    static void Show(const std::string& content, Action confirmAction);
    static void Show(const std::string& content, AlertButtonType buttonType);
    static void Show(const std::string& content, AlertButtonType buttonType, Action confirmAction);
    static void Show(const std::string& content, AlertButtonType buttonType, Action confirmAction, Action cancleAction);
    // Dropped until the root object has started.
    static void Show(const std::string& content, AlertButtonType buttonType, Action confirmAction, Action cancleAction, Action closeAction);

    void OnShowIng(const ScreenArgs& args) override;
    void OnShowed() override;
    void OnClosing() override;
    // Selects the first active button for keyboard and pad navigation.
    void HoverFirstItem();
    void ConfirmHandle();
    void CancleHandle();
    void CloseSelf() { CloseScreen(); }

private:
    // Closes, then runs the action (taken first: the next Show may replace it).
    void CloseThen(Action action);
};

// The play tips page: closed by its button or a click on the dark background.
class UI_PlayTipWindow : public KeshWindow {
    KESH_OBJECT(UI_PlayTipWindow, KeshWindow)
public:
    void Close() { CloseScreen(); }
    void OnClickModalHandle() override { Close(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AlertButtonType, "confirm", "cancel", "confirmAndCancel")
