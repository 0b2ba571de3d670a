#pragma once
// UI_FormWindow: the base of the windows that open over a room at the point that was touched
// (diary, survey close-up, mini-game, prop-get). Open arguments: screen key, content id, the
// screen point the window grows from (optional), whether to play the open sound. For half a
// second after each show the window is busy: the back key and background clicks are ignored.
// UI_SurveyWindow: the survey close-up, which records the survey as opened (1) and closed (2).

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/tween/components/TweenPosition.h"
#include "game/world/tables/SurveyCfg.h"

namespace kesh {

class UI_FormWindow : public KeshWindow {
    KESH_OBJECT(UI_FormWindow, KeshWindow)
public:
    static constexpr float busySeconds = 0.5f;

    // Listeners run once, after the window has closed / when it starts closing.
    Event<void()> closedAction;
    Event<void()> closingAction;
    // The window's own rectangle, taken on every show.
    Ptr<RectTransform> rect;
    // The open motion's position tween; its start is the touched point.
    Ptr<TweenPosition> tweenPos;
    bool busying = false;

    const std::string& id() const { return _id; }

    void OnShowIng(const ScreenArgs& args) override;
    void OnClickModalHandle() override;
    void OnBackScreenHandle() override;
    void OnClosing() override;
    void OnClosed() override;
    // Ends the busy time of the show.
    void Idle() { busying = false; }
    // Removes the content of the previous show; subclasses that keep their content do nothing.
    virtual void ClearPrefabTrans();
    static void ClearPrefabTrans(Transform* parent);

protected:
    std::string _id;
};

class UI_SurveyWindow : public UI_FormWindow {
    KESH_OBJECT(UI_SurveyWindow, UI_FormWindow)
public:
    // The survey table's row of the shown survey.
    SurveyCfg::Record survey;
    // The open sound.
    std::string audioId;

    void OnShowIng(const ScreenArgs& args) override;
    void OnClosing() override;
    // Places the close-up template of the id under the content object through the template
    // reader registered under the screen key; false when it cannot.
    bool LoadWindow(const std::string& screenKey, const std::string& surveyId, Vector2 point);
    // The template name: "<key>_<id>" for a numeric id, else the id.
    static std::string TemplateName(const std::string& screenKey, const std::string& surveyId);
    // Hides the close-up's template.
    void OnDisabled() override;
};

}  // namespace kesh
