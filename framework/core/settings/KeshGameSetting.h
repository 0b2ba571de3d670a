#pragma once
// KeshGameSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/settings/KeshExtraSetting.h"

namespace kesh {

// Application switches and the default user id of the save files.
class KeshGameSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshGameSetting, KeshExtraSetting)
public:
    bool runInBackground = false;
    bool neverSleep = true;
    std::string defaultUserId;

    // Applies the two switches to the application.
    void OnInitHandle() override;
    // The application's current state, not the fields.
    static bool RunInBackground();
    static void RunInBackground(bool value);
    static bool NeverSleep();
    static void NeverSleep(bool value);
    const std::string& DefaultUserId() const { return defaultUserId; }
};

}  // namespace kesh
