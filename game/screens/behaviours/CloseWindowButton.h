#pragma once
// CloseWindowButton: a small behaviour of UI objects in the content.

#include <string>

#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/ScreenName.h"

namespace kesh {

class CloseWindowButton : public BaseObject {
    KESH_OBJECT(CloseWindowButton, BaseObject)
public:
    ScreenName screenName{};
    bool hideInStoryMode = true;
    bool locked = false;

    void OnStart() override;
    void ShowTask();
    // Bound to the button's click: closes the window when the game is controllable.
    void Close();

    void OnMiniGameUnlock(std::string id);
    void OnStoryMode();
    void OnPlayMode();
    // A show of its own window clears the lock of the last unlock.
    void OnScreenShowing(KeshScreen* screen);
};

}  // namespace kesh
