/*
 * Shows short hints in bubbles drawn from three pools: two hint forms and the bubble tips. A
 * static Show fetches the form under the front layer, stores it as the run's instance and lets
 * CreateBar take a bar, place it, fill it and list it. A bar's WaitForUse flag carries its state
 * back to the pool: false from showing until the close has finished, then true, which lets TakeBar
 * hand it out again. The hint forms close their other bars at each new hint, while bubble tips can
 * stand side by side. HintPoolBase also hooks the pools to events that hide bars.
 */
#include "game/screens/UI_HintForm.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/progression/LogicCenter.h"
#include "game/screens/UI_Coin.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/screens/UI_Scroll.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;
using KeshGame::Tween::ShortcutExtensions;

namespace {

// The anchor's place in a bubble of each form, by side (None leaves it where it is).
struct SidePlacement {
    SideType side;
    Vector2 first;   // first form
    Vector2 second;  // second form
};
constexpr SidePlacement sidePlacements[] = {
    {SideType::LeftUp, {533, -60}, {331.2f, -118.9f}},
    {SideType::LeftBottom, {530, 68}, {331.1f, 113.8f}},
    {SideType::RightUp, {-536, -63}, {-334, -117}},
    {SideType::RightBottom, {-530, 65}, {-336.9f, 109.7f}},
};

// None has no row and gives null, which the callers take as "leave the anchor alone".
const SidePlacement* PlacementOf(SideType side) {
    for (const SidePlacement& p : sidePlacements)
        if (p.side == side) return &p;
    return nullptr;
}

// Drops the entries whose bar was destroyed.
template <class Bar>
void DropDead(std::vector<Ptr<Bar>>& list) {
    std::erase_if(list, [](const Ptr<Bar>& bar) { return !bar; });
}

// Moves the taken bar to the end of the list (where a shown bar goes).
template <class Bar>
void MoveToEnd(std::vector<Ptr<Bar>>& list, Bar* bar) {
    // Erasing first keeps a reused bar from being listed twice; a new bar is simply appended.
    std::erase_if(list, [bar](const Ptr<Bar>& b) { return b.get() == bar; });
    list.push_back(Ptr<Bar>(bar));
}

// Takes the bar out of the list: a shown bar goes back in at the end.
template <class Bar>
void Unlist(std::vector<Ptr<Bar>>& list, Bar* bar) {
    std::erase_if(list, [bar](const Ptr<Bar>& b) { return b.get() == bar; });
}

}  // namespace

float PaddedHeight(float minHeight, float textHeight, float margin) {
    // When the text is shorter than the minimum by less than the margin, the gap counts toward the
    // margin. With minimum 200 and margin 120, a text of 150 falls short by 50, so the pad is 70
    // and the result 270, which is the text plus 120. A text of 250 gets the full margin: 370.
    const float shortfall = minHeight - textHeight;
    const float pad = shortfall > 0 && shortfall < margin ? margin - shortfall : margin;
    return std::max(minHeight, textHeight) + pad;
}

Transform* HintLayers::Front() {
    // The layer set explicitly wins, then the logic center's front layer, then the root's UI
    // parent. With none of them the result is null.
    if (front()) return front().get();
    if (LogicCenter* center = LogicCenter::Instance(); center && center->uiFrontLayer) return center->uiFrontLayer.get();
    KeshManager* root = KeshManager::Current();
    return root ? root->uiParent.get() : nullptr;
}

std::string BubbleSkin(SideType side) {
    // The skin names the corner opposite to the side: a bubble placed LeftUp wears "RightBottom".
    switch (side) {
        case SideType::LeftUp:
            return "RightBottom";
        case SideType::LeftBottom:
            return "RightUp";
        case SideType::RightUp:
            return "LeftBottom";
        case SideType::RightBottom:
            return "LeftUp";
        default:
            return "default";
    }
}

void PlaceBarAt(Transform* bar, Transform* anchor, float x, float y) {
    if (!bar) return;
    // Moves the bar so that its anchor, not its own origin, lands on the target. With the bar at
    // (100, 50), the anchor at (633, -10) and the target (700, 200), the bar goes to (167, 260),
    // and the anchor's offset of (533, -60) ends exactly on the target. Without an anchor the bar
    // itself goes there.
    const Vector3 tip = anchor ? anchor->position() : bar->position();
    bar->SetPosition(bar->position() + Vector3{x, y, 0} - tip);
    bar->SetLocalRotation(Quaternion::identity());
}

// ---- HintBar01 -----------------------------------------------------------------------------------

void HintBar01::SetPos(float x, float y, SideType type) {
    // Made on first placement. ShowTween and CloseTween merely test for it, so SetPos has to come
    // before ShowContext, as in CreateBar.
    if (!spineEntity) spineEntity = std::make_unique<SpineEntity>(this);
    if (const SidePlacement* p = PlacementOf(type)) {
        // The anchor must be set before PlaceBarAt reads its world position. For side None, both
        // anchor and skin stay as the bar's last use left them.
        if (anchor) anchor->anchoredPosition = p->first;
        spineEntity->ChangeSkin(BubbleSkin(type));
    }
    PlaceBarAt(transform(), anchor.get(), x, y);
}

void HintBar01::ShowContext(const std::string& key) {
    Key = key;
    WaitForUse = false;
    gameObject()->SetActive(true);
    SetSizeFitter();
    if (localizationLabel) localizationLabel->ChangeLocalization(key);
    ShowTween();
    // Sized last, once the label has the new key.
    SetSize();
}

void HintBar01::ShowTween() {
    // Reset first, so a late completion of an earlier close finds the flag false and Closed does
    // nothing.
    closing = false;
    if (spineEntity) {
        if (BaseSkCtl* ctl = spineEntity->Controller()) ctl->CleanCompleteListener(0);
        spineEntity->PlayAnimation("loop", true);
    }
    if (tween) tween->Replay(true);
    if (tmp_Context) {
        KeshTweenModuleUI::TweenFade(tmp_Context.get(), 1, 0, 1);
        // CloseTween shrinks the text to zero, so a reused bar would otherwise stay unreadable.
        tmp_Context->transform()->SetLocalScale({1, 1, 1});
    }
}

void HintBar01::CloseTween() {
    // The flag stays set after the close until the next show, so closing a bar that is already
    // closed does nothing.
    if (closing) return;
    closing = true;
    // Without a skeleton or its closing animation nothing would ever end the close.
    skeleton::TrackEntry* entry = spineEntity && !act_close.empty()
                                      ? spineEntity->SetAnimation(0, act_close, false, SpineCompleteCallback(this, &HintBar01::Closed))
                                      : nullptr;
    if (tmp_Context) {
        KeshTweenModuleUI::TweenFade(tmp_Context.get(), 0.3f, 1, 0);
        ShortcutExtensions::TweenScale(tmp_Context->transform(), 0.3f, tmp_Context->transform()->localScale(), Vector3{0, 0, 0});
    }
    // With an entry, Closed follows when the animation completes; until then the bar still counts
    // as in use.
    if (!entry) Closed();
}

void HintBar01::Closed() {
    if (!closing) return;
    gameObject()->SetActive(false);
    WaitForUse = true;
}

void HintBar01::Click(int, Vector2) {
    // Any finger down on the screen arrives here, wherever it lands. Touches during the opening
    // tween are ignored, so the touch that brought up the hint does not dismiss it at once.
    if ((tween && tween->IsPlaying()) || closing) return;
    // The touch replaces the timed close, which must not fire later on a bar that may be showing
    // another hint.
    if (autoClose) StopCoroutine(autoClose);
    autoClose = {};
    if (clickAction) clickAction();
}

void HintBar01::OnEnabled() {
    SizeAdaptiveBySpineBone::OnEnabled();
    KeshInputManager::OnFingerDown().Add(KeshInputManager::FingerDownEventHandler(this, &HintBar01::Click));
}

void HintBar01::OnDisabled() {
    // Built from the same object and method as in OnEnabled, which is what lets the removal find
    // the handler.
    KeshInputManager::OnFingerDown().Remove(KeshInputManager::FingerDownEventHandler(this, &HintBar01::Click));
    if (autoClose) StopCoroutine(autoClose);
    autoClose = {};
    SizeAdaptiveBySpineBone::OnDisabled();
}

// ---- HintBar02 -----------------------------------------------------------------------------------

void HintBar02::SetPos(float x, float y, SideType type) {
    // This form has its own offsets and no skin to change, so the side affects just the anchor.
    if (const SidePlacement* p = PlacementOf(type))
        if (anchor) anchor->anchoredPosition = p->second;
    PlaceBarAt(transform(), anchor.get(), x, y);
}

void HintBar02::ShowContext(const std::string& key) {
    Key = key;
    WaitForUse = false;
    gameObject()->SetActive(true);
    if (localizationLabel) localizationLabel->ChangeLocalization(key);
    ShowTween();
    SetSize();
}

void HintBar02::ShowTween() {
    if (!tmp_Context) return;
    Color c = tmp_Context->color;
    // Made transparent before the fade is created, so the text cannot flash at full strength
    // before the tween's first step.
    c.a = 0;
    tmp_Context->color = c;
    KeshTweenModuleUI::TweenFade(tmp_Context.get(), 0.5f, 0, 1);
}

void HintBar02::SetSize() {
    if (!tmp_Context || !bg) return;
    RectTransform* rect = tmp_Context->rectTransform();
    // Lays the text out now; otherwise the height read next could still belong to the previous
    // text.
    if (auto* fitter = tmp_Context->GetComponent<ContentSizeFitter>()) fitter->SetLayoutVertical();
    const float h = rect ? rect->rect().height : 0;
    // Axis 1 is the vertical one, so the width is left alone.
    bg->SetSizeWithCurrentAnchors(1, PaddedHeight(minHeight, h, 120));
}

void HintBar02::CloseTween() {
    // There is no closing animation here: the bar is free again as soon as this returns.
    gameObject()->SetActive(false);
    WaitForUse = true;
}

void HintBar02::OnClosed() {
    if (autoClose) StopCoroutine(autoClose);
    autoClose = {};
    // For a bar made by CreateBar this leads through HideBar to CloseTween, so closing a survey
    // window takes the hint away with it.
    if (clickAction) clickAction();
}

void HintBar02::OnEnabled() {
    BaseObject::OnEnabled();
    AddListener("OnBubbleBoxClosed", EventHandle<>(this, &HintBar02::OnClosed));
}

void HintBar02::OnDisabled() {
    RemoveListener("OnBubbleBoxClosed", EventHandle<>(this, &HintBar02::OnClosed));
    if (autoClose) StopCoroutine(autoClose);
    autoClose = {};
    BaseObject::OnDisabled();
}

// ---- BubbleTipBar --------------------------------------------------------------------------------

BubbleTipBar::BubbleTipBar() = default;
BubbleTipBar::~BubbleTipBar() = default;

void BubbleTipBar::SetPos(Vector3 position) { transform()->SetPosition(position); }

void BubbleTipBar::Open(const std::string& skin) {
    WaitForUse = false;
    gameObject()->SetActive(true);
    // The skeleton is looked up until one is found and then kept. It sits on the first child, as a
    // UI skeleton or else a world one.
    if (!_se && transform()->childCount() > 0) {
        Transform* child = transform()->GetChild(0);
        Component* skeleton = child->gameObject()->GetComponent<SkeletonGraphic>();
        if (!skeleton) skeleton = child->gameObject()->GetComponent<WorldSkeleton>();
        if (skeleton) _se = std::make_unique<SpineEntity>(skeleton);
    }
    // Without a skeleton the bar is shown all the same, just not animated.
    if (!_se) return;
    _se->ChangeSkin(skin);
    _se->SetAnimation(0, "act-open", false);
    // Queued behind the opening animation, so the loop begins when that ends.
    _se->AddAnimation(0, "loop", true, 0);
}

void BubbleTipBar::Close() {
    // A bar without a skeleton closes at once; else when its closing animation ends.
    auto closed = [this] {
        WaitForUse = true;
        gameObject()->SetActive(false);
    };
    // The bar is not marked free while the closing animation runs, so its id still counts as shown
    // until the end.
    if (!_se || !_se->SetAnimation(0, "act-close", false, SpineCompleteCallback(this, "Closed", closed))) closed();
}

// ---- pools ---------------------------------------------------------------------------------------

void HintPoolBase::OnStart() {
    KeshComponent::OnStart();
    if (subscribed) return;
    subscribed = true;
    KeshScreen::On_ShowingHandle().Add(KeshScreen::ScreenHandle(this, "HideAllBar", [this](KeshScreen*) { HideAllBar(); }));
    if (UI_Scroll* scroll = UI_Scroll::Instance())
        if (scroll->scrollCenter) {
            // Strip and coin are remembered, so CleanEvent unsubscribes from these very objects
            // even if the current instances have changed by then.
            strip = scroll->scrollCenter;
            strip->onDragBegin.Add(Delegate<void()>(this, "HideAllBarScroll", [this] { HideAllBarScroll(); }));
        }
    if (UI_Coin* figure = UI_Coin::Instance()) {
        coin = Ptr<UI_Coin>(figure);
        coin->OnGenderChangeBefore.Add(Delegate<void(Gender)>(this, "HideAllBarGender", [this](Gender g) { HideAllBarGender(g); }));
    }
}

void HintPoolBase::CleanEvent() {
    if (!subscribed) return;
    subscribed = false;
    // The bodies are empty because they are not meant to run: owner and name identify the
    // listener, so both must stay the same here and in OnStart.
    KeshScreen::On_ShowingHandle().Remove(KeshScreen::ScreenHandle(this, "HideAllBar", [](KeshScreen*) {}));
    if (strip) strip->onDragBegin.Remove(Delegate<void()>(this, "HideAllBarScroll", [] {}));
    if (coin) coin->OnGenderChangeBefore.Remove(Delegate<void(Gender)>(this, "HideAllBarGender", [](Gender) {}));
    strip = nullptr;
    coin = nullptr;
}

void HintPoolBase::OnDestroyed() {
    CleanEvent();
    KeshComponent::OnDestroyed();
}

template <class Bar>
Bar* HintPoolBase::TakeBar(std::vector<Ptr<Bar>>& list, Taken& how) {
    // Must come first, since the loop below reads through each pointer.
    DropDead(list);
    // Picks in a fixed order: a free bar, the template itself while the list is empty, the front
    // bar once the list is full, else a new copy. With a maximum of 3 and two shown bars a third
    // is made; with three shown, the front one is taken over while still visible. The result can
    // be null when the template or its bar component is missing, so callers must check it.
    for (const Ptr<Bar>& bar : list)
        if (bar->WaitForUse) {
            how = Taken::Free;
            return bar.get();
        }
    if (list.empty() && barPrefab)
        if (Bar* own = barPrefab->GetComponent<Bar>()) {
            how = Taken::Template;
            return own;
        }
    if (!list.empty() && static_cast<int>(list.size()) >= maxCount) {
        how = Taken::Oldest;
        return list.front().get();
    }
    if (!barPrefab) {
        Debug::LogError(gameObject()->name + ": no bar template");
        return nullptr;
    }
    GameObject* made = Instantiate(barPrefab.get(), transform());
    Bar* bar = made ? made->GetComponent<Bar>() : nullptr;
    how = Taken::Made;
    return bar;
}

// First hint form.

HintBar01* UI_HintForm01::Show(const std::string& key, float x, float y, SideType type) {
    UI_HintForm01* form = GUIControl::SingletonComponent<UI_HintForm01>(templatePath, HintLayers::Front());
    if (!form) return nullptr;
    Run()._instance = Ptr<UI_HintForm01>(form);
    return form->CreateBar(key, x, y, type);
}

// Uses the recorded instance and does not create a form just to hide something.
void UI_HintForm01::Dissipate(const std::string& key) {
    if (Run()._instance) Run()._instance->HideBar(key);
}

void UI_HintForm01::DestroyThis() {
    if (!Run()._instance) return;
    // Unhooked before the object is destroyed, so no event reaches a form that is on its way out.
    // OnDestroyed calls it again, which then does nothing.
    Run()._instance->CleanEvent();
    KeshTool::DestroyObject(Run()._instance->gameObject());
    Run()._instance = nullptr;
}

HintBar01* UI_HintForm01::CreateBar(const std::string& key, float x, float y, SideType type) {
    if (key.empty()) {
        Debug::Log("Hints没有选择key");
        return nullptr;
    }
    // A bar still playing its closing animation counts as shown, so asking for its key again
    // during that time also gives null.
    if (IsHasSameKey(key)) return nullptr;
    // The bar is out of the list from here until push_back. A return added in between would lose
    // it to the pool.
    HintBar01* bar = GetOrCreateBar();
    if (!bar) return nullptr;
    bar->SetPos(x, y, type);
    bar->ShowContext(key);
    // The action holds a checked pointer and its own copy of the key, because the bar can be
    // touched after the form is gone.
    Ptr<UI_HintForm01> self(this);
    bar->clickAction = [self, key] {
        if (self) self->HideBar(key);
    };
    HideAllBar(bar);
    barLt.push_back(Ptr<HintBar01>(bar));
    return bar;
}

HintBar01* UI_HintForm01::GetOrCreateBar() {
    Taken how{};
    HintBar01* bar = TakeBar(barLt, how);
    if (bar) Unlist(barLt, bar);
    return bar;
}

bool UI_HintForm01::IsHasSameKey(const std::string& key) const {
    return std::any_of(barLt.begin(), barLt.end(), [&](const Ptr<HintBar01>& b) { return b && !b->WaitForUse && b->Key == key; });
}

void UI_HintForm01::HideBar(const std::string& key) {
    // Works on a copy, so a close that changes barLt cannot break the loop.
    const std::vector<Ptr<HintBar01>> list = barLt;
    for (const Ptr<HintBar01>& bar : list)
        if (bar && bar->Key == key) bar->CloseTween();
}

void UI_HintForm01::HideAllBar(HintBar01* keep) {
    const std::vector<Ptr<HintBar01>> list = barLt;
    // Bars without an opening tween are passed over here, while HideBar closes them by key.
    for (const Ptr<HintBar01>& bar : list)
        if (bar && bar.get() != keep && !bar->WaitForUse && bar->tween) bar->CloseTween();
}

// Second hint form.

HintBar02* UI_HintForm02::Show(const std::string& key, float x, float y, SideType type) {
    UI_HintForm02* form = GUIControl::SingletonComponent<UI_HintForm02>(templatePath, HintLayers::Front());
    if (!form) return nullptr;
    Run()._instance = Ptr<UI_HintForm02>(form);
    return form->CreateBar(key, x, y, type);
}

void UI_HintForm02::Dissipate(const std::string& key) {
    if (Run()._instance) Run()._instance->HideBar(key);
}

void UI_HintForm02::DestroyThis() {
    if (!Run()._instance) return;
    Run()._instance->CleanEvent();
    KeshTool::DestroyObject(Run()._instance->gameObject());
    Run()._instance = nullptr;
}

HintBar02* UI_HintForm02::CreateBar(const std::string& key, float x, float y, SideType type) {
    if (key.empty()) {
        Debug::Log("Hints没有选择key");
        return nullptr;
    }
    // Unlike the first form there is no check for a shown key: the same hint again gets another
    // bar, and HideAllBar closes the earlier one.
    HintBar02* bar = GetOrCreateBar();
    if (!bar) return nullptr;
    bar->SetPos(x, y, type);
    bar->ShowContext(key);
    Ptr<UI_HintForm02> self(this);
    bar->clickAction = [self, key] {
        if (self) self->HideBar(key);
    };
    // The new bar is not listed yet, so it survives this call. Listing it first would close it at
    // once.
    HideAllBar();
    barLt.push_back(Ptr<HintBar02>(bar));
    return bar;
}

HintBar02* UI_HintForm02::GetOrCreateBar() {
    Taken how{};
    HintBar02* bar = TakeBar(barLt, how);
    if (bar) Unlist(barLt, bar);
    return bar;
}

bool UI_HintForm02::IsHasSameKey(const std::string& key) const {
    return std::any_of(barLt.begin(), barLt.end(), [&](const Ptr<HintBar02>& b) { return b && !b->WaitForUse && b->Key == key; });
}

void UI_HintForm02::HideBar(const std::string& key) {
    const std::vector<Ptr<HintBar02>> list = barLt;
    for (const Ptr<HintBar02>& bar : list)
        if (bar && bar->Key == key) bar->CloseTween();
}

void UI_HintForm02::HideAllBar() {
    const std::vector<Ptr<HintBar02>> list = barLt;
    for (const Ptr<HintBar02>& bar : list)
        if (bar) bar->CloseTween();
}

// Bubble tips.

bool BubbleTipPop::Show(const std::string& id, float x, float y, const std::string& skin) {
    BubbleTipPop* pop = GUIControl::SingletonComponent<BubbleTipPop>(templatePath, HintLayers::Front());
    if (!pop) return false;
    Run()._instance = Ptr<BubbleTipPop>(pop);
    return pop->CreateBar(id, x, y, skin);
}

void BubbleTipPop::Dissipate(const std::string& id) {
    if (Run()._instance) Run()._instance->HideBar(id);
}

void BubbleTipPop::DestroyThis() {
    if (!Run()._instance) return;
    Run()._instance->CleanEvent();
    KeshTool::DestroyObject(Run()._instance->gameObject());
    Run()._instance = nullptr;
}

bool BubbleTipPop::CreateBar(const std::string& id, float x, float y, const std::string& skin) {
    if (id.empty()) {
        Debug::Log("BubbleTipArea: id未设置");
        return false;
    }
    // A tip already shown stays where it is, and the caller gets false.
    if (IsHasSameKey(id)) return false;
    BubbleTipBar* bar = GetOrCreateBar();
    if (!bar) return false;
    // Other tips are left open, so up to the maximum can be visible together. The position goes to
    // the bar itself, as there is no anchor to align.
    bar->Id = id;
    bar->SetPos({x, y, 0});
    bar->Open(skin);
    return true;
}

BubbleTipBar* BubbleTipPop::GetOrCreateBar() {
    Taken how{};
    BubbleTipBar* bar = TakeBar(barLt, how);
    if (!bar) return nullptr;
    // A free bar keeps its place; the others go to the end.
    if (how != Taken::Free) MoveToEnd(barLt, bar);
    return bar;
}

bool BubbleTipPop::IsHasSameKey(const std::string& id) const {
    return std::any_of(barLt.begin(), barLt.end(), [&](const Ptr<BubbleTipBar>& b) { return b && !b->WaitForUse && b->Id == id; });
}

void BubbleTipPop::HideBar(const std::string& id) {
    const std::vector<Ptr<BubbleTipBar>> list = barLt;
    for (const Ptr<BubbleTipBar>& bar : list)
        if (bar && bar->Id == id) bar->Close();
}

void BubbleTipPop::HideAllBar() {
    const std::vector<Ptr<BubbleTipBar>> list = barLt;
    for (const Ptr<BubbleTipBar>& bar : list)
        if (bar && !bar->WaitForUse) bar->Close();
}

}  // namespace kesh

KESH_TYPE(kesh::HintBar01) {
    KESH_FIELDS(kesh::HintBar01, anchor, localizationLabel, tween, closing, Key, WaitForUse);
    t.Method("ShowTween", &kesh::HintBar01::ShowTween).Method("CloseTween", &kesh::HintBar01::CloseTween);
}
KESH_TYPE(kesh::HintBar02) {
    KESH_FIELDS(kesh::HintBar02, localizationLabel, tmp_Context, anchor, bg, minHeight, Key, WaitForUse);
    t.Method("OnClosed", &kesh::HintBar02::OnClosed).Method("CloseTween", &kesh::HintBar02::CloseTween);
}
KESH_TYPE(kesh::BubbleTipBar) {
    KESH_FIELDS(kesh::BubbleTipBar, Id, WaitForUse);
    t.Method("Close", &kesh::BubbleTipBar::Close);
}
// The template and the maximum are registered once on the base; the three pools below add no
// fields of their own.
KESH_TYPE(kesh::HintPoolBase) { KESH_FIELDS(kesh::HintPoolBase, barPrefab, maxCount); }
KESH_TYPE(kesh::UI_HintForm01) {}
KESH_TYPE(kesh::UI_HintForm02) {}
KESH_TYPE(kesh::BubbleTipPop) {}
