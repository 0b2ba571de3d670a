#pragma once
// AntiAdictionExample: the kit's sample panel. It shows the kit's state (registration, age,
// holiday, curfew, today's time and the spending caps) and has buttons that start the kit, pay,
// clean the records and log in as one of two sample accounts.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace kesh {

class AntiAdictionExample : public MonoBehaviour {
    KESH_OBJECT(AntiAdictionExample, MonoBehaviour)
public:
    // Frames between two refreshes of the state.
    static constexpr int RefreshFrames = 100;

    // The amount to pay, in fen.
    Ptr<InputField> payAmountText;
    Ptr<Text> playerInfoText;

    // The state as the panel shows it, lines joined by blank lines.
    static std::string PlayerInfo();
    // Fen as yuan: "50", "12.5", "0.01".
    static std::string Yuan(long fen);

    void UpdatePlayerInfo();
    void ClickInitSystem();
    void ClickStartSystem();
    void ClickPay();
    void ClickClean();
    void LoginA() { Login("user1"); }
    void LoginB() { Login("user2"); }

    void Start() override;
    void Update() override;

private:
    void Login(const std::string& account);
    int _frames = 0;
};

}  // namespace kesh
