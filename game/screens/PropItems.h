#pragma once
// The prop bar of the game view and the use of props. UI_PropItemManager is the one bar, made from
// "UI/UI_PropItemForm" under the front UI layer while the game view is shown; each owned prop not
// yet used is a bubble in it (PropItem, a slot holding the draggable PropItemDrag). A bubble
// dropped on a use area that takes it is used and the area applies its statuses; dropped on a
// bubble whose row combines with it, both are used and the combined prop is handed out through
// the prop-get window; dropped anywhere else it springs back. BubbleBar is the bar's open/close
// button; PropItemUseArea the area a prop is used on.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/tween/components/KeshTweener.h"
#include "game/screens/DragItems.h"

namespace kesh {

class PropItem;
class PropItemDrag;

// A skeleton handle for the object when it has a skeleton, else none (the bubbles may be plain
// pictures).
std::unique_ptr<SpineEntity> MakeSkeletonHandle(Transform* target);

// Shows the picture `name` of the image reader registered under `key`; before that reader has
// started, the same picture straight from the resources.
void ShowPicture(const std::string& key, const std::string& name, Image* image);

// Plays `anim` and then `loop` looping on the handle, when there is one.
void PlayThenLoop(SpineEntity* entity, const std::string& anim, const std::string& loop);

class BubbleBar : public BaseObject {
    KESH_OBJECT(BubbleBar, BaseObject)
public:
    static constexpr float moveSeconds = 0.3f;
    static constexpr float busySeconds = 0.5f;

    Ptr<CanvasGroup> bubleGroup;
    std::string click_anim = "click", get_anim = "get", loop_anim = "loop";
    // Read by the bubbles; changes 0.3 s after an open or close was asked for.
    bool opened = false;
    bool _busy = false;
    bool _actived = false;
    // The skin the button shows: "black" while a prop is left, else "blackEmpty".
    std::string skin;

    void OnStart() override;
    void OnDestroyed() override;
    void ChangeBubbleSkin();
    // The button: toggles, ignored while busy.
    void OnClick();
    void Open();
    void Close();
    void OpenBar();
    // Once only: shows the button's first two children.
    void ActiveBar();

private:
    SpineEntity* Skeleton();
    std::unique_ptr<SpineEntity> _se;
    bool _seMade = false;
};

class UI_PropItemManager : public BaseObject {
    KESH_OBJECT(UI_PropItemManager, BaseObject)
public:
    static constexpr const char* templatePath = "UI/UI_PropItemForm";
    static constexpr float openWaitSeconds = 0.5f;
    // Above the window layer's canvas (100).
    static constexpr int raisedSortingOrder = 150;

    Ptr<BubbleBar> bbar;
    Ptr<GameObject> propItemPfb;
    // The bar; its first child holds the bubbles.
    Ptr<RectTransform> parent;
    // Height of the bar above the level strip.
    float offsetY = 260;
    // A bubble drag has moved since the last tap or drop.
    bool isDraging = false;
    Ptr<CanvasGroup> viewGroup;
    std::string getAudioId;

    // The bar, made under the front UI layer on first use; none without a front layer.
    static UI_PropItemManager* Instance();
    // The live bar only, made by nobody.
    static UI_PropItemManager* Current() { return Run().instance.get(); }
    // The game view is shown: queued props are granted, the bubbles made, the listeners added.
    static void Show();
    // The game view is gone: listeners off, the bar destroyed.
    static void Close();

    void CheckToGetProp();
    void CreateProp();
    void Register();
    void UnRegister();
    void CreatePropItem(const std::string& id);
    void OnPropItemGet(std::string id);
    void OnPropWindowClosed();
    void OpenGroup();
    void CloseGroup();
    void OpenBar();
    // Lifts the bar over the windows (a game in the window that takes props from it), or puts it
    // back under them; asked for by each taker, it stays up while any still asks.
    void RaiseOverWindows(bool raise);
    bool RaisedOverWindows() const { return _raisers > 0; }
    // The holder of the bubbles.
    Transform* BubbleParent() const;

    void Update() override;
    void OnDestroyed() override;

    struct RunData {
        Ptr<UI_PropItemManager> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    // A new bubble for the record of `id`.
    PropItem* NewBubble(const std::string& id);
    Routine CreatePropItemTask(std::string id);
    bool _registered = false;
    int _raisers = 0;
};

class PropItem : public BaseObject {
    KESH_OBJECT(PropItem, BaseObject)
public:
    static constexpr float slotStep = 2.1f;

    std::string propItemId;
    Ptr<Image> image;
    Ptr<Text> label;
    Ptr<PropItemDrag> propItemDrag;
    float rectWidth = 0;
    bool _busy = false;

    void Init(const std::string& id);
    // The inventory's place of the prop (0 when it has none).
    int CurrentIndex() const;
    void SetParent();
    Vector3 GetPos() const;
    void SetPos();
    void OnBarOpen();
    void OnBarClose();
    void BubbleSetPos();
    void Use();
    void OnDisabled() override;

private:
    bool BarOpened() const;
    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    void OnUseEvent();
    Ptr<KeshTweener> _move;
    bool _listening = false;
};

class PropItemDrag : public DragItem {
    KESH_OBJECT(PropItemDrag, DragItem)
public:
    static constexpr float nameSeconds = 1.7f;
    static constexpr float fadeSeconds = 0.15f;

    bool _isOut = false;
    Ptr<PropItem> propItem;
    Ptr<Text> itemText;
    float sumTime = 0;
    bool canTweenFade = false;
    // The drop box: its size times its world scale.
    Ptr<RectTransform> area;
    Ptr<CanvasGroup> bgGroup;
    float maxDragDistance = 50;
    Vector3 _startPos;
    Ptr<Transform> targetTrans;
    std::string dragOutAnim = "drag_out", dragLoopAnim = "drag_loop", useFailAnim = "use_fail", loopAnim = "loop", actGet = "get",
                useAnim = "use", clickAnim = "click", expandAnim = "expand", expandStopAnim = "expand_stop";
    std::string useAudioId;
    std::string id;
    // The bubble animation asked for last (there may be no skeleton to play it).
    std::string playing;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void GetAnim();
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Use();
    void ItemTextFade();
    void SetName(const std::string& key);

    // The id of a prop row: "Item_" and the key without any "Item_".
    static std::string RowId(const std::string& key);

private:
    void Play(const std::string& anim, const std::string& loop);
    void OnSelectBubble(std::string selected);
    void OnBubbleTipClosed();
    void HideName();
    void FadeName(float to, float seconds);
    // The drop on use areas; true when an area took the prop.
    bool DropOnUseAreas(Vector2 p, Vector2 size);
    // The drop on a bubble that combines with this one; true when they combined.
    bool DropOnBubbles(Vector2 p, Vector2 size);
    std::unique_ptr<SpineEntity> _spineEntity;
};

class PropItemUseArea : public BaseObject {
    KESH_OBJECT(PropItemUseArea, BaseObject)
public:
    static constexpr const char* tagName = "PropItemUseArea";

    bool isUI = false;
    std::vector<std::string> propItemIds;
    // One accepted prop is enough.
    bool isChooseOne = false;
    bool isAutoHide = true;

    void OnStart() override;
    bool IsAllUse() const;
    bool CheckUse(const std::string& id);
    void CheckAllUse();
    // The statuses of the form on this object, apart from the prop-use ones.
    void SetStatus();

private:
    void Done();
};

}  // namespace kesh
