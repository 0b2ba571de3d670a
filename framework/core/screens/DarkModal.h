#pragma once
// DarkModal: the single dimmed full-screen background kept under the newest shown modal window.
// It fades in when it first shows after being closed and changes its dim at once when it moves
// from one modal window to another; a click on it goes to the window it lies under.

#include <functional>

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class DarkModal : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(DarkModal, BaseObject)
public:
    // How the background's alpha is faded; the tween engine may install its own.
    struct Fader {
        // Fades the alpha of the graphic's colour from one value to another over seconds,
        // replacing a fade already running on it.
        std::function<void(Graphic*, float seconds, float from, float to)> fade;
        // Stops a running fade where it is.
        std::function<void(Graphic*)> stop;
    };
    static void SetFader(Fader fader);
    static constexpr float showFadeSeconds = 0.3f;

    // The full-screen image that dims.
    Ptr<Graphic> darkBackgroundImage;
    // The image colour when the component was created.
    Color defaultColor{0, 0, 0, 0};
    // Clicks are handed to the window only while set.
    bool isEnableModal = true;
    Ptr<KeshWindow> bindWindow;
    int _currentDepth = 0;
    // Shown and not closed since.
    bool opened = false;

    void OnAwake() override;

    // Binds the window, activates the background and places it right under the window.
    void Show(KeshWindow* window);
    // At once while shown; fades in from 0 when it was closed.
    void SetAlpha(float alpha);
    void Close();
    // Shown under `window` at its modal alpha, or closed when there is none.
    void Follow(KeshWindow* window);
    // Fades from 0.5 to 0 over 0.5 s, leaving the bound window and activity as they are.
    void TweenClose();
    // The click at a screen point (pixels): ignored near the screen's edges and without a window.
    void OnClickDarkModal(Vector2 screenPosition);
    void OnPointerClick(PointerEventData& eventData) override { OnClickDarkModal(eventData.position); }

    Color color() const;
    void color(Color value);
    int CurrentDepth() const { return _currentDepth; }

private:
    void SetAlphaAtOnce(float alpha);
    void Fade(float seconds, float from, float to);
};

}  // namespace kesh
