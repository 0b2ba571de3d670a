#pragma once
// Guides: a pointer animation with an optional tip text at a fixed place, shown while its status
// tests hold. GuideCtrl sits on a room or UI object and decides when: it opens on its open tests
// (or on a strip scroll), closes on its close tests and then writes its completion status, which
// keeps it closed for good. Every guide draws through the one overlay GuidingPop, which keeps one
// GuidingBar per guide id, copied from its child templates; the overlay drops every bar when the
// title menu starts to show.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/media/text/LocalizationLabel.h"
#include "game/world/status/StatusParam.h"

namespace kesh {

enum class LinkScrollType { None = 0, OpenOnUpAndCloseOnDown = 1, CloseOnUpAndOpenOnDown = 2 };

// One guide's bar: child 0 holds the pointer skeleton, child 1 the tip panel.
class GuidingBar : public MonoBehaviour {
    KESH_OBJECT(GuidingBar, MonoBehaviour)
public:
    // The tip's margin below and above its text.
    static constexpr float tipMargin = 100;

    Ptr<LocalizationLabel> label;
    Ptr<TextMeshLabelUI> tmpUI;
    Ptr<RectTransform> bg;
    float minHeight = 0;
    std::string audioId;

    GuidingBar();
    ~GuidingBar() override;

    void SetTip(const std::string& key);
    void SetTipSize();
    void SetTipPos(Vector2 pos);
    void SetPos(float eulerZ, Vector3 pos, bool ui, Vector2 anchorMin, Vector2 anchorMax);
    void SetAnim(const std::string& loop, const std::string& act, const std::string& skin);

    void Start() override;

    SpineEntity* Pointer() const { return pointer.get(); }

private:
    Transform* Child(int index) const;
    std::unique_ptr<SpineEntity> pointer;
};

// The guide overlay under the window layer.
class GuidingPop : public BaseObject {
    KESH_OBJECT(GuidingPop, BaseObject)
public:
    static constexpr const char* templatePath = "UI/GuidingPop";

    static GuidingPop* instance() { return Run()._instance.get(); }
    // The live bars by guide id.
    static const std::map<std::string, Ptr<GuidingBar>>& guideDic() { return Dic(); }

    static void Show();
    static void Close(const std::string& id);
    static void DestroyThis();

    // The bar of `id`, made from the template child `prefabId` when there is none, dressed anew.
    GuidingBar* CreateBar(const std::string& id, int prefabId, const std::string& tipKey, bool ui, const std::string& loop,
                          const std::string& act, const std::string& skin, Vector3 pos, float eulerZ, Vector2 tipPos, Vector2 anchorMin,
                          Vector2 anchorMax);
    void CloseAll();
    void Init();
    void CleanEvent();
    void OnScreenShowing(KeshScreen* screen);

    void OnDestroyed() override;

    // The run's pop-up and bars; each run starts with none.
    struct RunData {
        Ptr<GuidingPop> _instance;
        std::map<std::string, Ptr<GuidingBar>> dic;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    static std::map<std::string, Ptr<GuidingBar>>& Dic() { return Run().dic; }
    bool listening = false;
};

class GuideCtrl : public MonoBehaviour {
    KESH_OBJECT(GuideCtrl, MonoBehaviour)
public:
    bool ui = false;
    std::string id;
    Vector3 pos;
    int prefabId = 0;
    std::string tipId;
    Vector2 tipPos;
    std::string loop;
    std::string act;
    std::string skin;
    float eulerZ = 0;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    LinkScrollType linkToScroll = LinkScrollType::None;
    // Linked to the scroll, status changes may open the guide too.
    bool lintToScrollAndData = false;
    bool autoClose = false;
    bool alwaysCloseOnDisable = false;
    float delta = 1;  // seconds
    StatusParam completedStatus;
    std::vector<StatusArgs> openStatus;
    std::vector<StatusArgs> closeStatus;

    bool noRegister = false;
    bool isOpened = false;
    bool scrollUp = false;

    void CheckOpen();
    void CheckClose();
    void Open();
    void Close();
    bool OpenCondition() const;
    bool CloseCondition() const;
    bool CheckLinkToScroll() const;
    void OnDataChanged();
    void OnScrollUp();
    void OnScrollDown();
    void AutoClose();
    static Vector3 GetUiPos(Vector3 world);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CloseLater();
    bool listening = false;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::LinkScrollType, "None", "OpenOnUpAndCloseOnDown", "CloseOnUpAndOpenOnDown")
