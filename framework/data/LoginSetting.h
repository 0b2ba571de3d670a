#pragma once
// LoginSetting: the framework switches the login flows read (save slots on or off, the default
// user id the save files are opened with), until they move into the framework settings asset.

#include <string>

namespace Keshgame {

class LoginSetting {
public:
    // Open the settings and slot description files beside the working save.
    bool isEnableSlot = false;
    // The user id with which the default login flow opens the save files; empty for none.
    std::string defaultUserId;

    static LoginSetting& Current() {
        static LoginSetting setting;
        return setting;
    }
};

}  // namespace Keshgame
