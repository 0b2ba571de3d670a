#pragma once
// AddictionRegisterWindow: asks a player who is not registered for the name and the number of
// the ID card and posts them to the back end's real-name query. Only a confirmed reply registers
// the player (the birthday of the confirmed number is all that is stored); cancelling ends the
// game. It cannot be backed out of.

#include <string>

#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/data/JsonFields.h"
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {

// The real-name query's request, its members in this order.
struct CardInfo {
    std::string cardNo;
    std::string realName;
    std::string projectName;
    std::string ai;
    std::string userId;
    std::string ToJson() const;
    KESH_JSON_FIELDS(CardInfo, cardNo, realName, projectName, ai, userId)
};

// Its reply: `result` "1" confirmed, "3" verification under way, anything else refused.
struct RealNameResult {
    std::string result;
    std::string realname;
    std::string idcard;
    std::string error_code;
    std::string reason;
    bool isok = false;
    static RealNameResult Parse(const std::string& text);
    KESH_JSON_FIELDS(RealNameResult, result, realname, idcard, error_code, reason, isok)
};

class AddictionRegisterWindow : public AntiWindow {
    KESH_OBJECT(AddictionRegisterWindow, AntiWindow)
public:
    static constexpr const char* ScreenName = "AntiAddictionRegister";
    // Seconds an error stays.
    static constexpr float ErrorSeconds = 2;

    Ptr<InputField> nameInputField;
    Ptr<InputField> idInputField;
    Ptr<Button> confirmBtn;
    Ptr<Button> cancelBtn;
    Ptr<Button> guestBtn;
    Ptr<Text> registerTipText;
    Ptr<Text> errorText;
    Ptr<GameObject> loading;
    Ptr<CanvasGroup> canvasGroup;

    static void Open();
    static bool IsOpen();

    void StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai, const std::string& userId);
    // On the registration window when it is there and shown; else nothing.
    static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                         const std::string& userId);
    // Whether a request is under way.
    bool IsRequesting() const { return _requesting; }

    void ClickConfirm();
    void ClickCancel();
    void ShowError(const std::string& text);
    void ClearError();

    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;
    void OnBackScreenHandle() override {}

private:
    void SetLoading(bool on);
    Routine RequestRegister(std::string cardName, std::string cardNum, std::string ai, std::string userId);
    bool _requesting = false;
};

}  // namespace kesh
