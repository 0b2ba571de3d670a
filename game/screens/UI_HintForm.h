#pragma once
// The hint pools of the game: the first hint form (UI_HintForm01, text bubbles in a skeleton frame
// that sizes itself to the text, one up at a time, gone at the next tap), the second hint form
// (UI_HintForm02, plain text bubbles that go when tapped or at "OnBubbleBoxClosed") and the
// bubble-tip pool (BubbleTipPop, animated bubbles keyed by an id, several at a time). Each pool is
// one instance made from its template on first use under the front UI layer; its bars are reused
// (six before the oldest is taken again) and turned off rather than destroyed. Every bubble goes
// when a screen starts to show, when the level strip is dragged and before the character changes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/time/Routine.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshComponent.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/media/text/LocalizationLabel.h"
#include "framework/tween/components/KeshTweener.h"
#include "game/screens/SizeAdaptiveBySpineBone.h"
#include "game/world/status/SaveType.h"

namespace kesh {

// The side of the target point on which a bubble stands.
enum class SideType { None = 0, LeftUp = 1, LeftBottom = 2, RightUp = 3, RightBottom = 4 };

// Where the hint pools are made: `front` when set, else the root object's UI parent.
struct HintLayers {
    static Ptr<Transform>& front() { return Run().front; }
    static Transform* Front();

    struct RunData {
        Ptr<Transform> front;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

// The skeleton skin of a bubble standing on `side`: the corner that carries its pointer, opposite
// to the side ("default" for None).
std::string BubbleSkin(SideType side);

// The height of a text bubble's background: the text (at least `minHeight`) plus `margin`, which
// shrinks by the shortfall when the text is a little lower than the minimum.
float PaddedHeight(float minHeight, float textHeight, float margin);

// Moves `bar` so that `anchor` lands on the screen point (x, y) and clears its local rotation.
void PlaceBarAt(Transform* bar, Transform* anchor, float x, float y);

class ScrollRectOnCenter;
class UI_Coin;

// One bubble of the first hint form.
class HintBar01 : public SizeAdaptiveBySpineBone {
    KESH_OBJECT(HintBar01, SizeAdaptiveBySpineBone)
public:
    Ptr<RectTransform> anchor;
    Ptr<LocalizationLabel> localizationLabel;
    // The bubble's show tween, made by the content.
    Ptr<KeshTweener> tween;
    std::function<void()> clickAction;
    RoutineHandle autoClose;
    bool closing = false;
    std::string Key;
    bool WaitForUse = false;

    void ShowContext(const std::string& key);
    void ShowTween();
    void CloseTween();
    void SetPos(float x, float y, SideType type);
    // A finger down anywhere: dismisses the bubble unless it is still showing or closing.
    void Click(int fingerIndex, Vector2 fingerPos);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Closed();
};

// One bubble of the second hint form.
class HintBar02 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(HintBar02, BaseObject)
public:
    Ptr<LocalizationLabel> localizationLabel;
    Ptr<TextMeshLabelUI> tmp_Context;
    Ptr<RectTransform> anchor;
    Ptr<RectTransform> bg;
    std::function<void()> clickAction;
    RoutineHandle autoClose;
    float minHeight = 0;
    std::string Key;
    bool WaitForUse = false;

    void ShowContext(const std::string& key);
    void ShowTween();
    // The background is as high as the text (at least `minHeight`) plus a margin.
    void SetSize();
    void CloseTween();
    void SetPos(float x, float y, SideType type);
    void OnClosed();

    void OnPointerClick(PointerEventData&) override { OnClosed(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

// One animated bubble of the bubble-tip pool; its skeleton is on child 0.
class BubbleTipBar : public MonoBehaviour {
    KESH_OBJECT(BubbleTipBar, MonoBehaviour)
public:
    std::string Id;
    bool WaitForUse = false;

    BubbleTipBar();
    ~BubbleTipBar() override;

    void SetPos(Vector3 position);
    void Open(const std::string& skin);
    void Close();
    SpineEntity* Entity() const { return _se.get(); }

private:
    std::unique_ptr<SpineEntity> _se;
};

// The pools' shared part: the bar list and the three events that close every bubble.
class HintPoolBase : public KeshComponent {
    KESH_OBJECT(HintPoolBase, KeshComponent)
public:
    static constexpr int defaultMaxCount = 6;

    Ptr<GameObject> barPrefab;
    int maxCount = defaultMaxCount;

    void OnStart() override;
    void OnDestroyed() override;
    void CleanEvent();

    virtual void HideAllBar() = 0;
    void HideAllBar(KeshScreen*) { HideAllBar(); }
    void HideAllBarScroll() { HideAllBar(); }
    void HideAllBarGender(Gender) { HideAllBar(); }

protected:
    // How the bar was taken: free, the template's own, the oldest in use, or a new copy.
    enum class Taken { Free, Template, Oldest, Made };
    template <class Bar>
    Bar* TakeBar(std::vector<Ptr<Bar>>& list, Taken& how);

private:
    bool subscribed = false;
    Ptr<ScrollRectOnCenter> strip;
    Ptr<UI_Coin> coin;
};

class UI_HintForm01 : public HintPoolBase {
    KESH_OBJECT(UI_HintForm01, HintPoolBase)
public:
    static constexpr const char* templatePath = "UI/HintsUI01";
    static UI_HintForm01* instance() { return Run()._instance.get(); }

    std::vector<Ptr<HintBar01>> barLt;

    // The shown bar; none for an empty key or a key already up.
    static HintBar01* Show(const std::string& key, float x, float y, SideType type);
    static void Dissipate(const std::string& key);
    static void DestroyThis();

    HintBar01* CreateBar(const std::string& key, float x, float y, SideType type);
    HintBar01* GetOrCreateBar();
    bool IsHasSameKey(const std::string& key) const;
    void HideBar(const std::string& key);
    void HideAllBar() override { HideAllBar(nullptr); }
    // Every bar in use with a show tween closes, but `keep`.
    void HideAllBar(HintBar01* keep);

    struct RunData {
        Ptr<UI_HintForm01> _instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class UI_HintForm02 : public HintPoolBase {
    KESH_OBJECT(UI_HintForm02, HintPoolBase)
public:
    static constexpr const char* templatePath = "UI/HintsUI02";
    static UI_HintForm02* instance() { return Run()._instance.get(); }

    std::vector<Ptr<HintBar02>> barLt;

    static HintBar02* Show(const std::string& key, float x, float y, SideType type);
    static void Dissipate(const std::string& key);
    static void DestroyThis();

    HintBar02* CreateBar(const std::string& key, float x, float y, SideType type);
    HintBar02* GetOrCreateBar();
    bool IsHasSameKey(const std::string& key) const;
    void HideBar(const std::string& key);
    void HideAllBar() override;

    struct RunData {
        Ptr<UI_HintForm02> _instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class BubbleTipPop : public HintPoolBase {
    KESH_OBJECT(BubbleTipPop, HintPoolBase)
public:
    static constexpr const char* templatePath = "UI/BubbleTipPop";
    static BubbleTipPop* instance() { return Run()._instance.get(); }

    std::vector<Ptr<BubbleTipBar>> barLt;

    // False for an empty id or an id already up.
    static bool Show(const std::string& id, float x, float y, const std::string& skin);
    static void Dissipate(const std::string& id);
    static void DestroyThis();

    bool CreateBar(const std::string& id, float x, float y, const std::string& skin);
    BubbleTipBar* GetOrCreateBar();
    bool IsHasSameKey(const std::string& id) const;
    void HideBar(const std::string& id);
    void HideAllBar() override;

    struct RunData {
        Ptr<BubbleTipPop> _instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::SideType, "None", "LeftUp", "LeftBottom", "RightUp", "RightBottom")
