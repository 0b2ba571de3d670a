#pragma once
// VellicorKeshManager: where game code opens its pop-up windows next to what was clicked. Each
// opener turns the target into a screen point and opens the window with the argument list
// {screen key, id, screen point, play-sound flag (survey and mini-game only)}, stacked over any
// open window. A window that is open already keeps its first arguments.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/core/screens/KeshScreen.h"
#include "game/screens/UI_HintForm.h"

namespace kesh {

class VellicorKeshManager {
public:
    // The screen point of the target (z 0): a UI element's own position, a scene object's through
    // the main camera; the screen centre (whole pixels) when there is no target.
    static Vector3 ExchangeScreenPos(Transform* target, bool isUI);
    // The argument list the form windows read.
    static ScreenArgs WindowArgs(const std::string& key, const std::string& id, Transform* target, bool isUI);

    static void ShowDiaryWindow(const std::string& diaryKey, Transform* target, bool isUI);
    static void ShowSurvery(const std::string& surveyID, Transform* target, bool isUI, bool playAudio);
    // Queues the prop for the inventory (the window hands the queue out), then opens the window.
    static void ShowPropItemWindow(const std::string& propItemID, Transform* target, bool isUI);
    // Refuses, with one error naming the id, an id that breaks the mini-game id rule or has no row.
    static void ShowMiniGameWindow(const std::string& miniGameId, Transform* target, bool isUI, bool playAudio);

    // A hint bubble of the first (second) form pointing at the target; the shown bar, or none.
    static HintBar01* ShowHints01(const std::string& localizeKey, Transform* target, SideType type, bool isUI);
    static HintBar02* ShowHints02(const std::string& localizeKey, Transform* target, SideType type, bool isUI);

    // Binds the openers to the room's window seam.
    static void Internal_BindWorld();
};

}  // namespace kesh
