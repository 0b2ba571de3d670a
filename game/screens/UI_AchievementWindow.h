#pragma once
// The achievement window: a paged wall of badges (groupLenth per page, two page containers taking
// turns), a detail panel that grows out of the clicked badge, and a back button. Every show
// starts again at page 0 with the detail closed. A trailing partial page is shown like the
// others; its unused badges are hidden.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/media/text/LocalizationLabel.h"
#include "game/progression/SocialManager.h"

namespace kesh {

// One badge's place on the wall, set by content: `id` names the achievement and `skin` the badge
// skeleton's skin that pictures it (the default skin when empty or unknown); `pos` is not read.
class AchvItemData : public Record {
    KESH_OBJECT(AchvItemData, Record)
public:
    std::string id;
    Vector2 pos;
    std::string skin;
};

class AchievementItem : public MonoBehaviour {
    KESH_OBJECT(AchievementItem, MonoBehaviour)
public:
    using ClickAction = std::function<void(const std::string& textId, Vector3 worldPos)>;

    // Taken from the child "anim" on first use when not set.
    Ptr<SkeletonGraphic> anim;
    Ptr<LocalizationLabel> nameLabel;
    Ptr<Transform> buttonT;
    ClickAction onClickAction;

    void OnUpdate(const AchvItemData& data);
    // The badge's button: the detail text of its state at the button's place.
    void OpenDetailPanel();

    bool Unlocked() const { return _unlocked; }
    const AchievementVO* Row() const { return _vo.get(); }

private:
    SkeletonGraphic* Anim();
    std::shared_ptr<const AchievementVO> _vo;
    bool _unlocked = false;
};

class AchievementGroupCtrl : public MonoBehaviour {
    KESH_OBJECT(AchievementGroupCtrl, MonoBehaviour)
public:
    static constexpr float pageSeconds = 0.5f;
    static constexpr float pageBusySeconds = 0.6f;
    static constexpr float detailSeconds = 0.3f;

    int groupLenth = 5;
    Ptr<Transform> gt;
    Ptr<Transform> gt_2;
    Ptr<Transform> leftAnchor;
    Ptr<Transform> centerAnchor;
    Ptr<Transform> rightAnchor;
    Ptr<GameObject> leftBtn;
    Ptr<GameObject> rightBtn;
    Ptr<Image> darkBg;
    float darkBgAlpha = 0.3f;
    Ptr<Transform> detailT;
    Ptr<CanvasGroup> detailGroup;
    Ptr<LocalizationLabel> detailLabel;
    Ptr<SkeletonGraphic> leftAnim;
    Ptr<SkeletonGraphic> rightAnim;
    std::vector<Ptr<AchievementItem>> g_items;
    std::vector<Ptr<AchievementItem>> g_items_2;
    std::vector<AchvItemData> _datas;
    int groupIndex = 0;
    bool curIs_1 = true;

    void Refresh();
    void OnUpdate(const std::vector<Ptr<AchievementItem>>& items);
    void UpdateButton();
    // The page buttons: -1 previous, 1 next.
    void OnClickUpate(int dir);
    void PlayButtonAnim(int dir);
    void ChangeGroup(int dir);
    void OpenDetail(const std::string& textId, Vector3 worldPos);
    void CloseDetail();
    void NotBusy() { _busy = false; }

    // The index of the last page; a trailing partial page counts.
    int LastPage() const;
    bool Busy() const { return _busy; }
    bool DetailOpened() const { return _detailOpened; }

private:
    bool _busy = false;
    bool _detailOpened = false;
    bool _detailClosing = false;
    Vector3 preDetailPos;
};

class UI_AchievementWindow : public KeshWindow {
    KESH_OBJECT(UI_AchievementWindow, KeshWindow)
public:
    static constexpr float closeDelay = 0.5f;

    Ptr<AchievementGroupCtrl> _achvCtrl;
    Ptr<SkeletonGraphic> backAnim;

    void OnShowIng(const ScreenArgs& args) override;
    void ClickBack();
    void DoClose() { CloseScreen(); }
};

}  // namespace kesh
