#pragma once
// Small behaviours of UI objects in the content: self-hiding (AutoHideByTime), step-by-step
// reveal of a group of graphics (DisplayGroupGraphic) or text-mesh texts (DisplayTextMeshGraphic),
// a window's close button that hides in story mode (CloseWindowButton), a scrolling caption
// (CaptionScroll) and a drawn cursor kept inside the screen (CursorMgr).

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/core/screens/ScreenName.h"
#include "framework/tween/shortcuts/BaseTweenerParam.h"

namespace kesh {

// Hover and press feedback: the target grows to enterScale on hover and clickScale on a primary
// press while the game is controllable, and always returns to 1 on exit and release.
class TouchScaleEffect : public MonoBehaviour, public IPointerPressHandlers {
    KESH_OBJECT(TouchScaleEffect, MonoBehaviour)
public:
    float fade_Time = 0.1f;
    bool enableEnter = true;
    float enterScale = 1.1f;
    bool enableClick = true;
    float clickScale = 1.2f;
    Ptr<Transform> tarTrans;
    Transform* TarTrans() { return tarTrans ? tarTrans.get() : transform(); }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void ScaleTo(float scale);
};

// Any button: the scale grows to 1.2 times the one taken at start while pressed.
class UIClickScale : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    KESH_OBJECT(UIClickScale, MonoBehaviour)
public:
    Vector3 originScale;
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

// On each enable: pulses between scale 1 and v for `time` seconds, then settles at 1.
class UIAutoShakeOnActive : public MonoBehaviour {
    KESH_OBJECT(UIAutoShakeOnActive, MonoBehaviour)
public:
    float v = 1;
    float duration = 0.2f;
    float time = 2;
    void OnEnable() override;
    void SetOrigin();
};

// Raises its event when a screen (any, or the one named) starts closing.
class DoEventWhenWindowClosing : public MonoBehaviour {
    KESH_OBJECT(DoEventWhenWindowClosing, MonoBehaviour)
public:
    CallbackList<> _closingEvent;
    std::string screenName;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClosing(class KeshScreen* screen);
};

class LanguageObjectData : public Record {
    KESH_OBJECT(LanguageObjectData, Record)
public:
    LanguageId languageId = LanguageId::None;
    std::vector<Ptr<GameObject>> gos;
};

// Shows the objects of the current language: titleCN in Chinese (simplified or traditional),
// titleEN otherwise, and each entry's objects exactly in its own language.
class LanguageObjectActive : public BaseObject {
    KESH_OBJECT(LanguageObjectActive, BaseObject)
public:
    Ptr<GameObject> titleCN, titleEN;
    std::vector<LanguageObjectData> los;
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply();
};

class AutoHideByTime : public MonoBehaviour {
    KESH_OBJECT(AutoHideByTime, MonoBehaviour)
public:
    float time = 2;
    void OnEnable() override;
    void Hide();
};

// Setting Index to n shows the first n elements: newly shown ones are activated and faded in with
// ShowParam, dropped ones fade out with HideParam (their objects stay active).
class DisplayGroup : public MonoBehaviour {
    KESH_OBJECT(DisplayGroup, MonoBehaviour)
public:
    DisplayGroup();
    KeshGame::Tween::FloatTweenParam ShowParam;
    KeshGame::Tween::FloatTweenParam HideParam;
    int currentIndex = 0;
    int lastIndex = 0;
    std::vector<Ptr<Graphic>> childTransformGroup;

    int Index() const { return currentIndex; }
    void SetIndex(int value) {
        currentIndex = value;
        RefreshIndex();
    }
    int ChildLength() const { return static_cast<int>(childTransformGroup.size()); }

    void Awake() override { OnAwake(); }
    virtual void OnAwake();
    virtual void RefreshIndex();

protected:
    // Whether a graphic is one of this group's element type.
    virtual bool IsElement(const Graphic& graphic) const = 0;
    void Fade(Graphic* element, const KeshGame::Tween::FloatTweenParam& param);
};

class DisplayGroupGraphic : public DisplayGroup {
    KESH_OBJECT(DisplayGroupGraphic, DisplayGroup)
protected:
    bool IsElement(const Graphic& graphic) const override;
};

class DisplayTextMeshGraphic : public DisplayGroup {
    KESH_OBJECT(DisplayTextMeshGraphic, DisplayGroup)
protected:
    bool IsElement(const Graphic& graphic) const override;
};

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
};

class CaptionScroll : public MonoBehaviour {
    KESH_OBJECT(CaptionScroll, MonoBehaviour)
public:
    float displayWidth = 2048;
    float speed = -120;
    float xl = 0, xr = 0;
    bool doScroll = false;
    Ptr<RectTransform> captionRect;
    float captionWidth = 0;

    void OnEnable() override;
    void Init();
    void Update() override;
};

class CursorMgr : public MonoBehaviour {
    KESH_OBJECT(CursorMgr, MonoBehaviour)
public:
    Ptr<Transform> cursorT;
    Vector3 _pos;
    float sensitivity = 1;
    float _w = 0, _h = 0;

    void Start() override;
    void UpdateCursorPos(float x, float y);
    Vector3 GetPos() const { return _pos; }
};

}  // namespace kesh
