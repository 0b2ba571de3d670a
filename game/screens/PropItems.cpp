/*
 * Runs the prop bar: the bar button, one bubble per unused prop, dragging a bubble, and the areas
 * that accept it. PropItemSaveManager holds the truth; bubbles follow its get and use events and
 * take their slot from the saved index. BubbleBar posts open and close events, and each listening
 * PropItem slides itself. A drop first tries the use areas, then the other bubbles for a
 * combination, and otherwise returns to its slot. Many steps may destroy the object they run on,
 * so pointers are held as Ptr and ids are copied first.
 */
#include "game/screens/PropItems.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "framework/core/assets/ImageReaderController.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/progression/LogicCenter.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/screens/UI_Scroll.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/ItemCfg.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;
using KeshGame::Tween::ShortcutExtensions;

namespace {

PropItemSaveManager& Props() { return PropItemSaveManager::Instance(); }

void PlayAudio(const std::string& audioId) {
    if (audioId.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
}

std::string Localised(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(id); }

// Alpha alone would leave an invisible group that still catches taps, so all three values change
// together.
void SetGroup(CanvasGroup* group, bool open) {
    if (!group) return;
    group->alpha = open ? 1.0f : 0.0f;
    group->interactable = open;
    group->blocksRaycasts = open;
}

KeshTweener* LinearLocalMove(Transform* t, Vector3 to, float seconds) {
    KeshTweener* move = ShortcutExtensions::TweenLocalMove(t, seconds, t->localPosition(), to);
    if (move) move->SetEasyType(EaseMethod::linear);
    return move;
}

}  // namespace

// Accepts a world skeleton or a UI one; the null result for anything else is expected, and callers
// check for it.
std::unique_ptr<SpineEntity> MakeSkeletonHandle(Transform* target) {
    if (!target) return nullptr;
    GameObject* go = target->gameObject();
    if (!go->GetComponent<WorldSkeleton>() && !go->GetComponent<SkeletonGraphic>()) return nullptr;
    return std::make_unique<SpineEntity>(go->GetComponent<Component>());
}

// An image reader registered for the key wins. Otherwise key "A" and name "Prop_Coin_2" load
// "Images/A/Prop_Coin_2", and a picture that cannot be loaded disables the image instead of
// showing an empty box.
void ShowPicture(const std::string& key, const std::string& name, Image* image) {
    if (!image) return;
    if (ImageReaderController* reader = ImageReaderController::GetImageController(key)) {
        reader->SetImage(name, image);
        return;
    }
    auto* sprite = Resources::Load<Sprite>("Images/" + key + "/" + name);
    image->sprite = Ptr<Sprite>(sprite);
    image->SetEnabled(sprite != nullptr);
}

void PlayThenLoop(SpineEntity* entity, const std::string& anim, const std::string& loop) {
    if (!entity) return;
    entity->SetAnimation(0, anim, false);
    // Queued behind the one-shot animation on the same track, so it starts when that one ends.
    entity->AddAnimation(0, loop, true, 0);
}

// ---- BubbleBar --------------------------------------------------------------------------------------

SpineEntity* BubbleBar::Skeleton() {
    // The flag is set only once there is a child, so a call that comes too early is tried again
    // later. A child without a skeleton is looked at once, and the null stays.
    if (!_seMade && transform()->childCount() > 0) {
        _seMade = true;
        _se = MakeSkeletonHandle(transform()->GetChild(0));
    }
    return _se.get();
}

void BubbleBar::OnStart() {
    GameEventCenter::AddListener(EventId::PropItemUse, EventHandle<std::string>(this, "skin", [this](std::string) { ChangeBubbleSkin(); }));
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<std::string>(this, "skin", [this](std::string) { ChangeBubbleSkin(); }));
    ChangeBubbleSkin();
}

void BubbleBar::OnDestroyed() {
    // Owner and tag must match those given in OnStart; a change to the tag has to be made in both
    // places.
    GameEventCenter::RemoveListener(EventId::PropItemUse,
                                    EventHandle<std::string>(this, "skin", [this](std::string) { ChangeBubbleSkin(); }));
    GameEventCenter::RemoveListener(EventId::PropItemGet,
                                    EventHandle<std::string>(this, "skin", [this](std::string) { ChangeBubbleSkin(); }));
}

void BubbleBar::ChangeBubbleSkin() {
    // The event's id is not used: the skin depends only on whether any unused prop remains.
    skin = Props().GetRemainPropCount() > 0 ? "black" : "blackEmpty";
    if (SpineEntity* se = Skeleton()) se->ChangeSkin(skin);
}

void BubbleBar::OnClick() {
    // The opened flag changes only after moveSeconds, so a click before that would choose the
    // wrong direction. The lock prevents it as long as busySeconds is not shorter than
    // moveSeconds.
    if (_busy) return;
    _busy = true;
    PlayThenLoop(Skeleton(), click_anim, loop_anim);
    if (opened)
        Close();
    else
        Open();
    Scheduler::Delay(busySeconds, Ptr<Object>(this), [this] { _busy = false; });
}

// The group is visible from the start of the slide, but opened turns true only at its end. Until
// then a new bubble waits at the origin and BubbleSetPos treats the bar as still moving.
void BubbleBar::Open() {
    SetGroup(bubleGroup.get(), true);
    PostEvent("BubbleBarOpen");
    Scheduler::Delay(moveSeconds, Ptr<Object>(this), [this] { opened = true; });
}

// The reverse order of Open: the bubbles slide back first, and the group is hidden once they have
// arrived.
void BubbleBar::Close() {
    PostEvent("BubbleBarClose");
    Scheduler::Delay(moveSeconds, Ptr<Object>(this), [this] {
        SetGroup(bubleGroup.get(), false);
        opened = false;
    });
}

// Opens the bar without a click, and takes the same lock so that a tap cannot close it halfway.
void BubbleBar::OpenBar() {
    ActiveBar();
    _busy = true;
    Open();
    Scheduler::Delay(busySeconds, Ptr<Object>(this), [this] { _busy = false; });
}

// Runs once per bar, on its first prop; the bar's first two children are switched on then, or
// fewer if it has fewer.
void BubbleBar::ActiveBar() {
    if (_actived) return;
    _actived = true;
    for (int i = 0; i < std::min(2, transform()->childCount()); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
    PlayThenLoop(Skeleton(), get_anim, loop_anim);
}

// ---- UI_PropItemManager -----------------------------------------------------------------------------

UI_PropItemManager* UI_PropItemManager::Instance() {
    // The live bar is reused; a new one is made only when there is none. Each failure below
    // returns null, so callers must check the result.
    if (Run().instance) return Run().instance.get();
    LogicCenter* center = LogicCenter::Instance();
    if (!center || !center->uiFrontLayer) {
        Debug::LogWarning("UI_PropItemManager: no front UI layer for the prop bar");
        return nullptr;
    }
    auto* form = Resources::Load<GameObject>(templatePath);
    if (!form) {
        Debug::LogError(std::string("UI_PropItemManager: no template ") + templatePath);
        return nullptr;
    }
    GameObject* bar = kesh::Instantiate(form, center->uiFrontLayer.get(), false);
    auto* manager = bar ? bar->GetComponent<UI_PropItemManager>() : nullptr;
    if (bar) bar->name = form->name;
    if (!manager) {
        Debug::LogError(std::string("UI_PropItemManager: the template has no bar: ") + templatePath);
        // A copy without the manager component would stay in the layer with nothing to control it.
        if (bar) Destroy(bar);
        return nullptr;
    }
    Run().instance = Ptr<UI_PropItemManager>(manager);
    return manager;
}

// The order counts: queued props enter the inventory first, so CreateProp finds them, and on a
// first show the listeners come last, so a get event raised on the way cannot make a second
// bubble.
void UI_PropItemManager::Show() {
    UI_PropItemManager* bar = Instance();
    if (!bar) return;
    bar->CheckToGetProp();
    bar->CreateProp();
    bar->Register();
}

void UI_PropItemManager::Close() {
    UI_PropItemManager* bar = Run().instance.get();
    // Cleared before the destruction, so a following Show makes a new bar instead of finding the
    // dying one.
    Run().instance = nullptr;
    if (!bar) return;
    bar->UnRegister();
    Destroy(bar->gameObject());
}

// Props still queued, for instance because their window was never closed, go straight into the
// inventory without a window.
void UI_PropItemManager::CheckToGetProp() {
    auto& queue = PropToGetSaveManager::Instance();
    while (queue.Count() > 0) {
        std::string id = queue.DeQueue();
        if (!id.empty()) Props().AddPropItem(id);
    }
}

void UI_PropItemManager::CreateProp() {
    const PropItemsData* data = Props().Data();
    if (!data) return;
    // The ids are gathered first so that making bubbles does not run while the saved map is being
    // walked.
    std::vector<std::string> ids;
    for (const auto& [id, record] : data->propItemDatas)
        if (!record.isUsed) ids.push_back(id);
    for (const std::string& id : ids) CreatePropItem(id);
}

void UI_PropItemManager::Register() {
    // A second show of the same bar keeps one set of listeners.
    if (_registered) return;
    _registered = true;
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<std::string>(this, &UI_PropItemManager::OnPropItemGet));
    AddListener("PropWindowClosed", &UI_PropItemManager::OnPropWindowClosed);
    // A deleted inventory takes its bubbles with it.
    Ptr<UI_PropItemManager> self(this);
    // A single slot, not a list: setting it replaces the former action. The action outlives this
    // call, so it holds a Ptr and does nothing once the bar is gone.
    Props().onDeleteAction = [self] {
        if (!self) return;
        if (Transform* holder = self->BubbleParent())
            for (int i = 0; i < holder->childCount(); ++i) Destroy(holder->GetChild(i)->gameObject());
    };
}

void UI_PropItemManager::UnRegister() {
    _registered = false;
    GameEventCenter::RemoveListener(EventId::PropItemGet, EventHandle<std::string>(this, &UI_PropItemManager::OnPropItemGet));
    RemoveListener("PropWindowClosed", &UI_PropItemManager::OnPropWindowClosed);
    Props().onDeleteAction = nullptr;
}

void UI_PropItemManager::OnDestroyed() {
    // By now a newer bar may have taken the place, and that one must be kept.
    if (Run().instance.get() == this) Run().instance = nullptr;
    GameEventCenter::RemoveListener(EventId::PropItemGet, EventHandle<std::string>(this, &UI_PropItemManager::OnPropItemGet));
}

// Bubbles go into the first child of parent when there is one, else into parent itself.
Transform* UI_PropItemManager::BubbleParent() const {
    if (!parent) return nullptr;
    return parent->childCount() > 0 ? parent->GetChild(0) : parent.get();
}

PropItem* UI_PropItemManager::NewBubble(const std::string& id) {
    Transform* holder = BubbleParent();
    if (!propItemPfb || !holder) {
        Debug::LogError("UI_PropItemManager: no bubble template or holder");
        return nullptr;
    }
    GameObject* bubble = kesh::Instantiate(propItemPfb.get(), holder, false);
    auto* slot = bubble ? bubble->GetComponent<PropItem>() : nullptr;
    if (!slot) {
        Debug::LogError("UI_PropItemManager: the bubble template has no PropItem");
        if (bubble) Destroy(bubble);
        return nullptr;
    }
    // Init gives the bubble its id, place and listeners, so it must run before the bubble is of
    // use.
    slot->Init(id);
    return slot;
}

// For props already owned when the bar is shown: the bubble appears at once, and the bar is not
// opened for it.
void UI_PropItemManager::CreatePropItem(const std::string& id) {
    if (bbar) bbar->ActiveBar();
    NewBubble(id);
}

// For a prop gained during play: the sound starts at once, while the bubble may wait for the bar
// to open.
void UI_PropItemManager::OnPropItemGet(std::string id) {
    StartCoroutine(CreatePropItemTask(std::move(id)));
    PlayAudio(getAudioId);
}

// The id is taken by value, because a reference could dangle once the routine has been suspended.
Routine UI_PropItemManager::CreatePropItemTask(std::string id) {
    if (bbar && !bbar->opened) {
        bbar->OpenBar();
        co_await WaitForSeconds{openWaitSeconds};
    } else {
        co_await WaitForSeconds{0};
    }
    NewBubble(id);
}

// Continues the chain of windows. With A and B queued, closing A's window takes A off the queue,
// so B is in front and shown next; the chain ends when the queue is empty.
void UI_PropItemManager::OnPropWindowClosed() {
    // The front id is shown and stays in front, so the window hands out the prop it shows.
    const PropToGetData* queue = PropToGetSaveManager::Instance().Data();
    if (!queue || queue->_data.empty()) return;
    VellicorKeshManager::ShowPropItemWindow(queue->_data.front(), nullptr, false);
}

void UI_PropItemManager::OpenGroup() { SetGroup(viewGroup.get(), true); }
void UI_PropItemManager::CloseGroup() { SetGroup(viewGroup.get(), false); }

void UI_PropItemManager::OpenBar() {
    if (bbar) bbar->OpenBar();
}

void UI_PropItemManager::RaiseOverWindows(bool raise) {
    // Counts the callers that want the bar raised: after two raises and one release it is 1 and
    // the bar stays up. A surplus release is held at 0, so it cannot cancel a later raise.
    _raisers = std::max(0, _raisers + (raise ? 1 : -1));
    // A canvas of its own, drawn and hit above the window layer's, while raised.
    auto* canvas = GetComponent<Canvas>();
    if (!canvas && _raisers > 0) {
        canvas = gameObject()->AddComponent<Canvas>();
        // A nested canvas needs its own raycaster, or its bubbles would be drawn but not
        // touchable.
        gameObject()->AddComponent<GraphicRaycaster>();
    }
    if (!canvas) return;
    // The added canvas is kept after the last release; only its sorting and raycaster are switched
    // off, ready for the next raise.
    canvas->overrideSorting = _raisers > 0;
    canvas->sortingOrder = raisedSortingOrder;
    if (auto* raycaster = GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(_raisers > 0);
}

void UI_PropItemManager::Update() {
    UI_Scroll* strip = UI_Scroll::Instance();
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!strip || !strip->rectTransform || !own) return;
    // Follows the height of the scroll strip each frame; the horizontal place is left alone.
    own->anchoredPosition.y = strip->rectTransform->anchoredPosition.y + offsetY;
}

// ---- PropItem ---------------------------------------------------------------------------------------

int PropItem::CurrentIndex() const {
    const PropItemData* record = Props().GetDictionaryPropItemData(propItemId);
    // A prop without a record falls back to the first slot.
    return record ? record->currentIndex : 0;
}

// False during the opening slide, since the bar sets opened at the end of it.
bool PropItem::BarOpened() const {
    UI_PropItemManager* bar = UI_PropItemManager::Current();
    return bar && bar->bbar && bar->bbar->opened;
}

void PropItem::Init(const std::string& id) {
    propItemId = id;
    // Named by its prop, so scripts and the hierarchy tell the bubbles apart.
    gameObject()->name = id;
    // The bubble's picture and text use the id as it is, unlike the prop window, which maps it
    // through PictureName and GetKey.
    ShowPicture(SaveTypeName(SaveType::PropItem), id, image.get());
    if (label) label->SetText(Localised(id));
    // Read before SetPos, because GetPos multiplies by this width.
    if (auto* own = dynamic_cast<RectTransform*>(transform())) rectWidth = own->rect().width;
    SetParent();
    SetPos();
    gameObject()->SetActive(true);
    if (!_listening) {
        _listening = true;
        SceneManager::sceneLoaded().Add(Delegate<void(Scene*, LoadSceneMode)>(this, &PropItem::OnSceneLoaded));
        // Registered under this prop's id, and OnDisabled removes it under propItemId, so the two
        // must be the same.
        GameEventCenter::AddConfigListener(EventId::PropItemUse, id, EventHandle<>(this, &PropItem::OnUseEvent));
        AddListener("BubbleBarOpen", &PropItem::OnBarOpen);
        AddListener("BubbleBarClose", &PropItem::OnBarClose);
        AddListener("BubbleSetPos", &PropItem::BubbleSetPos);
    }
    if (propItemDrag) {
        propItemDrag->id = id;
        propItemDrag->propItem = Ptr<PropItem>(this);
        // Called after the object is active and propItem is set, as it fades that item's image in.
        propItemDrag->GetAnim();
    }
}

void PropItem::OnDisabled() {
    // Only Init adds the listeners, so a bubble that has been disabled hears no bar events until
    // Init runs again.
    if (!_listening) return;
    _listening = false;
    SceneManager::sceneLoaded().Remove(Delegate<void(Scene*, LoadSceneMode)>(this, &PropItem::OnSceneLoaded));
    GameEventCenter::RemoveConfigListener(EventId::PropItemUse, propItemId, EventHandle<>(this, &PropItem::OnUseEvent));
    RemoveAllListener();
}

void PropItem::SetParent() {
    UI_PropItemManager* bar = UI_PropItemManager::Current();
    Transform* holder = bar ? bar->BubbleParent() : nullptr;
    if (!holder) return;
    if (transform()->parent() != holder) transform()->SetParent(holder, false);
    // Capped at the last child: a saved index of 5 among 3 children gives 2.
    transform()->SetSiblingIndex(std::min(CurrentIndex(), holder->childCount() - 1));
}

// Slots start one step from the origin, where the bubbles of a closed bar rest: index 2 with a
// width of 100 gives 300 times slotStep.
Vector3 PropItem::GetPos() const { return {rectWidth * static_cast<float>(CurrentIndex() + 1) * slotStep, 0, 0}; }

void PropItem::SetPos() { transform()->SetLocalPosition(BarOpened() ? GetPos() : Vector3{}); }

void PropItem::OnBarOpen() {
    // Here busy means sliding open; BubbleSetPos reads it to tell this state from a resting,
    // closed bar.
    _busy = true;
    KeshTweener* move = LinearLocalMove(transform(), GetPos(), BubbleBar::moveSeconds);
    _move = Ptr<KeshTweener>(move);
    if (move) move->OnComplete(TweenCallback(this, "opened", [this] { _busy = false; }), true);
}

void PropItem::OnBarClose() {
    _busy = false;
    _move = Ptr<KeshTweener>(LinearLocalMove(transform(), Vector3{}, BubbleBar::moveSeconds));
}

// Answers a change of slots. In an open bar the bubble jumps to its new slot, during the opening
// it starts a new slide from where it is, and in a closed bar it stays at the origin.
void PropItem::BubbleSetPos() {
    if (BarOpened()) {
        if (_move) _move->Stop();
        _busy = false;
        SetPos();
        return;
    }
    if (!_busy) return;
    if (_move) _move->Stop();
    OnBarOpen();
}

void PropItem::OnSceneLoaded(Scene*, LoadSceneMode) {
    if (BarOpened()) SetPos();
}

// The drag part plays its use animation first and calls Use on the slot at the end; without one
// the bubble goes at once.
void PropItem::OnUseEvent() {
    if (propItemDrag)
        propItemDrag->Use();
    else
        Use();
}

void PropItem::Use() { Destroy(gameObject()); }

// ---- PropItemDrag -----------------------------------------------------------------------------------

std::string PropItemDrag::RowId(const std::string& key) {
    std::string name = key;
    for (size_t at = name.find("Item_"); at != std::string::npos; at = name.find("Item_")) name.erase(at, 5);
    return "Item_" + name;
}

void PropItemDrag::Awake() {
    _spineEntity = MakeSkeletonHandle(targetTrans.get());
    KeshEventCenter::AddListener("OnSelectBubble", EventHandle<std::string>(this, &PropItemDrag::OnSelectBubble));
    KeshEventCenter::AddListener("OnBubbleTipClosed", EventHandle<>(this, &PropItemDrag::OnBubbleTipClosed));
}

void PropItemDrag::OnDestroy() {
    KeshEventCenter::RemoveListener("OnSelectBubble", EventHandle<std::string>(this, &PropItemDrag::OnSelectBubble));
    KeshEventCenter::RemoveListener("OnBubbleTipClosed", EventHandle<>(this, &PropItemDrag::OnBubbleTipClosed));
}

void PropItemDrag::Play(const std::string& anim, const std::string& loop) {
    playing = anim;
    PlayThenLoop(_spineEntity.get(), anim, loop);
}

void PropItemDrag::GetAnim() {
    // Use switches the touch area off, so it is switched on for a fresh bubble.
    if (area) area->gameObject()->SetActive(true);
    Play(actGet, loopAnim);
    if (propItem && propItem->image) KeshTweenModuleUI::TweenFade(propItem->image.get(), fadeSeconds, propItem->image->color.a, 1.0f);
}

// Starts from the present alpha, so a fade that interrupts another does not jump.
void PropItemDrag::FadeName(float to, float seconds) {
    if (itemText) KeshTweenModuleUI::TweenFade(static_cast<Graphic*>(itemText.get()), seconds, itemText->color.a, to);
    if (bgGroup) KeshTweenModuleUI::TweenFade(bgGroup.get(), seconds, bgGroup->alpha, to);
}

void PropItemDrag::HideName() {
    if (itemText) itemText->color.a = 0;
    if (bgGroup) bgGroup->alpha = 0;
    // Stops FixedUpdate from starting a fade on a name that is already hidden.
    canTweenFade = false;
}

void PropItemDrag::OnPointerDown(PointerEventData& eventData) {
    if (!VellicorGameManager::Clickable()) return;
    DragItem::OnPointerDown(eventData);
    // The start point for the distance that OnDrag compares with maxDragDistance.
    _startPos = transform()->localPosition();
}

void PropItemDrag::OnPointerClick(PointerEventData& eventData) {
    if (!VellicorGameManager::Clickable()) return;
    DragItem::OnPointerClick(eventData);
    UI_PropItemManager* bar = UI_PropItemManager::Current();
    // The release of a drag can arrive as a click as well; isDraging, set in OnDrag, keeps it from
    // showing the name.
    if (!bar || !bar->isDraging) {
        Play(clickAnim, loopAnim);
        // The time runs from the click, but the name may fade only after its fade-in has completed
        // and set canTweenFade.
        sumTime = 0;
        canTweenFade = false;
        if (itemText) {
            KeshTweener* fade = KeshTweenModuleUI::TweenFade(static_cast<Graphic*>(itemText.get()), fadeSeconds, itemText->color.a, 1.0f);
            if (fade) fade->OnComplete(TweenCallback(this, "shown", [this] { canTweenFade = true; }), true);
        }
        if (bgGroup) KeshTweenModuleUI::TweenFade(bgGroup.get(), fadeSeconds, bgGroup->alpha, 1.0f);
        // This bubble hears the event too, but only those with another id hide their names.
        KeshEventCenter::PostEvent("OnSelectBubble", id);
    }
    if (bar) bar->isDraging = false;
}

void PropItemDrag::FixedUpdate() {
    sumTime += Time::fixedDeltaTime();
    if (sumTime > nameSeconds && canTweenFade) {
        FadeName(0, fadeSeconds);
        canTweenFade = false;
    }
}

void PropItemDrag::OnSelectBubble(std::string selected) {
    if (selected != id) HideName();
}

void PropItemDrag::OnBubbleTipClosed() { HideName(); }

void PropItemDrag::ItemTextFade() { FadeName(0, fadeSeconds); }

void PropItemDrag::OnBeginDrag(PointerEventData& eventData) {
    // A prop window on screen blocks the drag, since the inventory is about to change.
    if (!VellicorGameManager::Controllable() || VellicorGameManager::propGetWindowShowing()) return;
    DragItem::OnBeginDrag(eventData);
    FadeName(0, 0.05f);
    canTweenFade = false;
    // The last sibling is drawn on top, so the dragged bubble passes over the others.
    if (propItem) propItem->transform()->SetAsLastSibling();
}

void PropItemDrag::OnDrag(PointerEventData& eventData) {
    if (!VellicorGameManager::Controllable() || VellicorGameManager::propGetWindowShowing()) return;
    DragItem::OnDrag(eventData);
    if (UI_PropItemManager* bar = UI_PropItemManager::Current()) bar->isDraging = true;
    // The pulled-out animation starts once per drag, when the distance is reached; _isOut is reset
    // by a failed drop or by Use.
    if (!_isOut && (transform()->localPosition() - _startPos).Magnitude() >= maxDragDistance) {
        Play(dragOutAnim, dragLoopAnim);
        _isOut = true;
    }
}

bool PropItemDrag::DropOnUseAreas(Vector2 p, Vector2 size) {
    LogicCenter* center = LogicCenter::Instance();
    if (!center) return false;
    // Held as Ptr because using the prop on one area may destroy another one in the list.
    std::vector<Ptr<PropItemUseArea>> areas;
    for (PropItemUseArea* area : center->PickUseArea<PropItemUseArea>(p, size, PropItemUseArea::tagName)) areas.emplace_back(area);
    const bool windowShown = !GUIControl::CurrentWindowList().empty();
    bool used = false;
    for (const Ptr<PropItemUseArea>& area : areas) {
        // With a window open, only areas marked as UI accept a drop, so nothing behind the window
        // reacts. The loop goes on after a success, so one drop can serve several areas.
        if (!area || (windowShown && !area->isUI)) continue;
        if (area->CheckUse(id)) used = true;
    }
    return used;
}

bool PropItemDrag::DropOnBubbles(Vector2 p, Vector2 size) {
    // The bubble has just been moved, and the overlap query would otherwise see colliders at their
    // former places.
    Physics2D::SyncTransforms();
    const int mask = LayerMask::GetMask({"BubblePropItem"});
    std::vector<Ptr<PropItemDrag>> under;
    // A mask of 0 means the layer name is unknown; searching all layers then still finds the
    // bubbles.
    for (Collider2D* collider : Physics2D::OverlapBoxAll(p, size, 0, mask == 0 ? Physics2D::AllLayers : mask)) {
        Transform* holder = collider ? collider->transform()->parent() : nullptr;
        auto* other = holder ? holder->gameObject()->GetComponent<PropItemDrag>() : nullptr;
        if (other && other != this) under.emplace_back(other);
    }
    // Copied, because using the prop may destroy this bubble along with its id.
    const std::string dragged = id;
    for (const Ptr<PropItemDrag>& other : under) {
        if (!other) continue;
        auto row = PropItemCfg::Instance().GetData(other->id);
        if (!row) {
            Debug::LogWarning("PropItemDrag: no row for prop " + other->id + " in the item table");
            continue;
        }
        // The row of the bubble underneath decides: its combineIds must name the dragged prop. The
        // dragged prop's own row is not consulted, so a pair that works both ways needs both rows.
        if (std::find(row->combineIds.begin(), row->combineIds.end(), dragged) == row->combineIds.end()) continue;
        const std::string otherId = other->id;
        Props().UsePropItem(dragged);
        Props().UsePropItem(otherId);
        // Both parts are used up first; the result then comes in through the prop window like any
        // other prop.
        VellicorKeshManager::ShowPropItemWindow(row->combinedItemId, nullptr, false);
        return true;
    }
    return false;
}

void PropItemDrag::OnEndDrag(PointerEventData& eventData) {
    if (!VellicorGameManager::Controllable()) return;
    DragItem::OnEndDrag(eventData);
    const Vector3 at = transform()->position();
    const Vector2 p{at.x, at.y};
    Vector2 size{0, 0};
    // Turns the area's local size into world units by its horizontal scale: 100 by 80 at 0.01
    // gives 1 by 0.8. Without an area the size is zero and the drop is tested as a point.
    if (area) size = area->rect().size() * area->lossyScale().x;
    Ptr<PropItemDrag> self(this);
    // A use may destroy this object, so self is checked before the next member call and before the
    // return to the slot.
    if (!DropOnUseAreas(p, size) && self && !DropOnBubbles(p, size) && self) {
        if (Rect()) Rect()->anchoredPosition = {0, 0};
        Play(useFailAnim, loopAnim);
        _isOut = false;
    }
    if (UI_PropItemManager* bar = UI_PropItemManager::Current()) bar->isDraging = false;
}

void PropItemDrag::Use() {
    _isOut = false;
    if (area) area->gameObject()->SetActive(false);
    Ptr<PropItem> slot = propItem;
    if (slot) {
        // Brings the slot to the drop point and centres this part in it, so the fading picture and
        // the animation play where the prop was let go.
        slot->transform()->SetPosition(transform()->position());
        transform()->SetLocalPosition({0, 0, 0});
        if (slot->image) KeshTweenModuleUI::TweenFade(slot->image.get(), fadeSeconds, slot->image->color.a, 0.0f);
    }
    // Set directly and not through Play, because no loop may follow: the bubble goes when the
    // animation ends.
    playing = useAnim;
    PlayAudio(useAudioId);
    if (_spineEntity && slot) {
        _spineEntity->SetAnimation(0, useAnim, false, SpineCompleteCallback(slot.get(), "used", [slot] {
                                       if (slot) slot->Use();
                                   }));
        return;
    }
    // Without a skeleton the slot goes once its picture has faded.
    if (slot) Destroy(slot->gameObject(), fadeSeconds);
}

void PropItemDrag::SetName(const std::string& key) {
    auto row = PropItemCfg::Instance().GetData(RowId(key));
    // A prop missing from the table shows its row id instead of an empty name.
    if (itemText) itemText->SetText(row ? Localised(row->textID) : RowId(key));
}

// ---- PropItemUseArea --------------------------------------------------------------------------------

void PropItemUseArea::OnStart() {
    // Hides an area whose props were used earlier, without setting its statuses again.
    if (IsAllUse() && isAutoHide) gameObject()->SetActive(false);
}

bool PropItemUseArea::IsAllUse() const {
    int n = 0;
    for (const std::string& id : propItemIds)
        if (Props().IsPropItemUsed(id)) ++n;
    // With three ids and two used, this is true for a choose-one area and false otherwise. An
    // empty list is never complete, so such an area stays visible.
    if (n > 0 && isChooseOne) return true;
    return !propItemIds.empty() && n >= static_cast<int>(propItemIds.size());
}

void PropItemUseArea::Done() {
    SetStatus();
    if (isAutoHide) gameObject()->SetActive(false);
}

bool PropItemUseArea::CheckUse(const std::string& id) {
    if (std::find(propItemIds.begin(), propItemIds.end(), id) == propItemIds.end()) return false;
    // Marked as used before CheckAllUse, which counts the used ids and must include this one.
    Props().UsePropItem(id);
    if (isChooseOne)
        Done();
    else
        CheckAllUse();
    KeshEventCenter::PostEvent("OnBubbleBoxClosed");
    return true;
}

void PropItemUseArea::CheckAllUse() {
    if (IsAllUse()) Done();
}

void PropItemUseArea::SetStatus() {
    auto* form = GetComponent<SetStatusForm>();
    if (!form) return;
    // A copy, so a status change that alters or removes the form cannot upset the loop.
    const std::vector<StatusParam> statuses = form->statusParam;
    for (const StatusParam& status : statuses)
        if (status.Type() != SaveType::PropItemUse) GameStatusExtension::SetStatus(status);
}

}  // namespace kesh

KESH_TYPE(kesh::BubbleBar) {
    using kesh::BubbleBar;
    KESH_FIELDS(BubbleBar, bubleGroup, click_anim, get_anim, loop_anim, opened);
    t.Method("OnClick", &BubbleBar::OnClick).Method("Open", &BubbleBar::Open).Method("Close", &BubbleBar::Close);
}

KESH_TYPE(kesh::UI_PropItemManager) {
    using kesh::UI_PropItemManager;
    KESH_FIELDS(UI_PropItemManager, bbar, propItemPfb, parent, offsetY, viewGroup, getAudioId);
    t.Method("OpenBar", &UI_PropItemManager::OpenBar);
}

KESH_TYPE(kesh::PropItem) {
    using kesh::PropItem;
    // The prop id is not in the list because Init sets it for each bubble.
    KESH_FIELDS(PropItem, image, label, propItemDrag);
}

KESH_TYPE(kesh::PropItemDrag) {
    using kesh::PropItemDrag;
    KESH_FIELDS(PropItemDrag, propItem, itemText, area, bgGroup, maxDragDistance, targetTrans, dragOutAnim, dragLoopAnim, useFailAnim,
                loopAnim, actGet, useAnim, clickAnim, expandAnim, expandStopAnim, useAudioId);
}

KESH_TYPE(kesh::PropItemUseArea) {
    using kesh::PropItemUseArea;
    KESH_FIELDS(PropItemUseArea, isUI, propItemIds, isChooseOne, isAutoHide);
}
