#pragma once
// How a prop comes in. PropItemGetArea: a clickable area that hands out one prop once, through the
// prop-get window. UI_PropItemShowWindow: the prop-get window; the prop's picture grows out of the
// touched point, and a tap after the busy time flies it to the end of the prop bar, shrinking;
// only then is the front of the hand-out queue added to the inventory and the window closed.

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/screens/UI_FormWindow.h"
#include "game/world/areas/BaseArea.h"

namespace kesh {

class PropItemGetArea : public BaseArea {
    KESH_OBJECT(PropItemGetArea, BaseArea)
public:
    std::string propItemId;
    // Destroy the target once the window has been opened.
    bool isAutoDestroy = true;

    void Start() override;
    void OnClickHandle(PointerEventData& e) override;
    void GetPropItem();
    // The area's screen point.
    Vector2 ScreenPos() const;
};

class UI_PropItemShowWindow : public UI_FormWindow {
    KESH_OBJECT(UI_PropItemShowWindow, UI_FormWindow)
public:
    static constexpr float showBusySeconds = 0.8f;
    static constexpr float flightSeconds = 0.7f;
    static constexpr float nameFadeSeconds = 0.15f;

    Ptr<Image> showImg;
    Ptr<Transform> IteamObj;
    Ptr<Text> label;
    Ptr<Transform> endPos;
    Vector2 firstPos;
    // Horizontal step per bubble of the bar.
    float offset = 207.9f;
    std::string _itemType, _itemId, _tempStringBuilder;
    bool _isClosing = false;
    Ptr<CanvasGroup> canvasGroup;
    std::string getAudioId;

    void OnAwake() override;
    void OnDisabled() override;
    void OnShowIng(const ScreenArgs& args) override;
    void OnShowed() override;
    void OnBackScreenHandle() override;
    void OnClickModalHandle() override;
    // The window keeps its children.
    void ClearPrefabTrans() override {}

    // The text key of a prop id: the coin's numbered ids share the coin's name.
    static std::string GetKey(const std::string& propItemId);
    // The picture name of a prop id: "Item_" becomes "Prop_".
    static std::string PictureName(const std::string& propItemId);
    void SetWindow(const std::string& type, const std::string& id);
    void SetEndPos();
    void ShowItemName();
    void CloseItemName();
    void SetName(const std::string& key);
    void ClickCloseWindow();

private:
    Routine HandOut();
};

}  // namespace kesh
