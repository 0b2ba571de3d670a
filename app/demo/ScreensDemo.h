#pragma once
// ScreensDemo: the sample content's screen demo. Placed in the scene it changes to the first view
// and, for the demo tour, opens one window a moment later; placed in a view or window template
// it gives that screen's buttons the screen manager's open, close and change operations by name.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class ScreensDemo : public MonoBehaviour {
    KESH_OBJECT(ScreensDemo, MonoBehaviour)
public:
    std::string firstView;
    // Opened `autoOpenDelay` seconds after the start when set.
    std::string autoOpenWindow;
    float autoOpenDelay = 0.75f;

    void Start() override;

    void OpenWindow(std::string name);
    void CloseCurrentWindow();
    void ChangeView(std::string name);
    void OpenAutoWindow() { OpenWindow(autoOpenWindow); }
};

}  // namespace kesh::demo
