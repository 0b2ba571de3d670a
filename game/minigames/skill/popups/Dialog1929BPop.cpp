/*
 * Runs a two-speaker dialogue as a single pop-up whose progress lives in flow_: click and hide
 * handlers ask it first whether a step applies, then bring bubbles, skeletons and text into line.
 * Init has to run before use, since it sets the home level and hooks the screen, level and strip
 * events that lead to HideDialog and BackDialog. Ending or hiding posts endEvent, which DMgr1929B
 * hears, so the pop-up and the room's figure hold no pointers to each other.
 */
#include "game/minigames/skill/popups/Dialog1929BPop.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/popups/PopupKit.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/screens/UI_Scroll.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/status/PlayerData.h"

namespace kesh::popups {

namespace {
void Dialog1929Show(const Ptr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Dialog1929Say(const Ptr<Text>& field, const std::string& text) {
    if (field) field->SetText(text);
}
}  // namespace

Dialog1929BPop* Dialog1929BPop::Show() {
    if (Instance()) return Instance();
    GameObject* copy = PopupInstantiate(templatePath, PopupBackLayer());
    Dialog1929BPop* pop = copy ? copy->GetComponent<Dialog1929BPop>() : nullptr;
    if (!pop) {
        // A template without the component would otherwise leave an ownerless copy under the
        // layer.
        if (copy) KeshTool::DestroyObject(copy);
        return nullptr;
    }
    Run().instance = Ptr<Dialog1929BPop>(pop);
    pop->Init();
    // Made while another year is current, it waits hidden for its own room.
    if (pop->AtHome())
        Dialog1929Show(pop->bg, true);
    else
        pop->HideDialog();
    return pop;
}

void Dialog1929BPop::DestroyThis() {
    if (Dialog1929BPop* pop = Instance()) {
        // Listeners are dropped here at once; the later call from OnDestroy finds hooked_ false
        // and does nothing.
        pop->CleanEvent();
        KeshTool::DestroyObject(pop->gameObject());
    }
    Run().instance = {};
}

void Dialog1929BPop::Init() {
    flow_ = DialogueFlow(homeLevel);
    // Guards against a second Init adding every handler twice, which would need two removals.
    if (!hooked_) {
        hooked_ = true;
        KeshScreen::On_ShowingHandle().Add(Event<void(KeshScreen*)>::Handler(this, &Dialog1929BPop::OnScreenShowing));
        KeshScreen::On_ClosingHandle().Add(Event<void(KeshScreen*)>::Handler(this, &Dialog1929BPop::OnScreenClosing));
        world::LevelChangeSeam::onLevelChanged().Add(world::LevelChangeSeam::Handler(this, &Dialog1929BPop::OnLoaded));
        if (UI_Scroll* scroll = UI_Scroll::Instance(); scroll && scroll->scrollCenter) {
            // The strip is remembered so that CleanEvent removes the handlers from the same object
            // they were added to, even if UI_Scroll has changed by then.
            strip_ = scroll->scrollCenter;
            strip_->onDragBegin.Add(Event<void()>::Handler(this, &Dialog1929BPop::HideDialog));
            strip_->onDragEnd.Add(Event<void()>::Handler(this, &Dialog1929BPop::OnScrollDragEnd));
        }
    }
    // Called for its side effect: it initialises both skeletons now instead of at the first
    // bubble.
    PopupState(d1.get());
    PopupState(d2.get());
    ClearBubbles();
    // Without a localised text the id itself is shown, so a bubble is not left blank.
    dialog1_ = LocalizationManager::GetLocalization(dialog1Id).value_or(dialog1Id);
    dialog2_ = LocalizationManager::GetLocalization(dialog2Id).value_or(dialog2Id);
}

void Dialog1929BPop::CleanEvent() {
    if (!hooked_) return;
    hooked_ = false;
    KeshScreen::On_ShowingHandle().Remove(Event<void(KeshScreen*)>::Handler(this, &Dialog1929BPop::OnScreenShowing));
    KeshScreen::On_ClosingHandle().Remove(Event<void(KeshScreen*)>::Handler(this, &Dialog1929BPop::OnScreenClosing));
    world::LevelChangeSeam::onLevelChanged().Remove(world::LevelChangeSeam::Handler(this, &Dialog1929BPop::OnLoaded));
    if (strip_) {
        strip_->onDragBegin.Remove(Event<void()>::Handler(this, &Dialog1929BPop::HideDialog));
        strip_->onDragEnd.Remove(Event<void()>::Handler(this, &Dialog1929BPop::OnScrollDragEnd));
    }
    strip_ = {};
}

void Dialog1929BPop::ClearBubbles() {
    // Typing must stop before the texts are emptied, or the routine would write its next
    // characters into a cleared bubble.
    StopCoroutine(typing_);
    typing_ = {};
    Dialog1929Show(btn1, false);
    Dialog1929Show(btn2, false);
    Dialog1929Say(t1, "");
    Dialog1929Say(t2, "");
}

void Dialog1929BPop::OnClick01() {
    // Hidden is tested first because Open sets the open flag as it answers. Open returns false
    // while the dialogue is running, so the first bubble and the sound come once per opening, and
    // later bubbles need OnClick.
    if (flow_.Hidden() || !flow_.Open()) return;
    OnClick();
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
}

void Dialog1929BPop::OnClick() {
    if (flow_.Hidden()) return;
    switch (flow_.Click()) {
        case DialogueStep::FirstBubble:
            PopupPlay(d1.get(), act_1, loop_1);
            // Only one line types at a time: a quick click to the second bubble stops the first
            // line where it stands, for instance after three characters.
            StopCoroutine(typing_);
            typing_ = StartCoroutine(PopupTypeText(t1, dialog1_, typeSeconds));
            Dialog1929Show(btn1, true);
            break;
        case DialogueStep::SecondBubble:
            PopupPlay(d2.get(), act_2, loop_2);
            StopCoroutine(typing_);
            typing_ = StartCoroutine(PopupTypeText(t2, dialog2_, typeSeconds));
            Dialog1929Show(btn2, true);
            break;
        // Click has already reset the flow here, so the next OnClick01 can open the dialogue again
        // from the first bubble.
        case DialogueStep::End:
            ClearBubbles();
            KeshEventCenter::PostEvent(endEvent);
            PopupPlay(d1.get(), act2_1, emptyLoop_1);
            PopupPlay(d2.get(), act2_2, emptyLoop_2);
            break;
    }
}

void Dialog1929BPop::HideDialog() {
    // Several events can ask for hiding in a row; only the first gets past this test, so endEvent
    // is posted once per hide.
    if (!flow_.Hide()) return;
    ClearBubbles();
    // The empty loop is set directly, without the closing animation, because bg goes off in the
    // same call. It also replaces whatever the speakers were playing, so they come back empty.
    if (skeleton::AnimationState* s = PopupState(d1.get())) s->SetAnimation(0, emptyLoop_1, true);
    if (skeleton::AnimationState* s = PopupState(d2.get())) s->SetAnimation(0, emptyLoop_2, true);
    Dialog1929Show(bg, false);
    KeshEventCenter::PostEvent(endEvent);
}

void Dialog1929BPop::BackDialog() {
    // Back compares homeLevel with the value given to the flow in Init, so this says nothing about
    // where the player is; callers check that themselves.
    if (!flow_.Back(homeLevel)) return;
    ClearBubbles();
    Dialog1929Show(bg, true);
}

bool Dialog1929BPop::AtHome() const { return PlayerData::Instance().CurLevel().levelName == homeLevel; }

void Dialog1929BPop::OnScreenShowing(KeshScreen*) { HideDialog(); }

void Dialog1929BPop::OnScreenClosing(KeshScreen*) {
    if (AtHome()) BackDialog();
}

void Dialog1929BPop::OnScrollDragEnd() {
    if (AtHome()) BackDialog();
}

void Dialog1929BPop::OnLoaded(const std::string&, const std::string& to) {
    // Decides by the level named in the event and does not ask PlayerData as AtHome does.
    if (to == homeLevel)
        BackDialog();
    else
        HideDialog();
}

void Dialog1929B::ShowOnStart() { Dialog1929BPop::Show(); }

void Dialog1929B::OnClick() {
    // Show returns the existing copy or makes a new one, so a click still works after DestroyThis.
    if (Dialog1929BPop* pop = Dialog1929BPop::Show()) pop->OnClick01();
}

void DMgr1929B::Start() {
    if (target) se_ = std::make_unique<SpineEntity>(target->transform());
    if (w1) seW_ = std::make_unique<SpineEntity>(w1->transform());
    isOnOrigin_ = true;
}

void DMgr1929B::OnEnable() {
    KeshEventCenter::AddListener(Dialog1929BPop::endEvent, EventHandle<>(this, &DMgr1929B::OnDialogEnd));
}

void DMgr1929B::OnDisable() {
    KeshEventCenter::RemoveListener(Dialog1929BPop::endEvent, EventHandle<>(this, &DMgr1929B::OnDialogEnd));
}

void DMgr1929B::OnClick() {
    // Marks the figure as away, which is what lets OnDialogEnd bring it back.
    isOnOrigin_ = false;
    if (area) area->SetActive(false);
    if (se_) se_->PlayAnimation("act1", false);
    if (seW_) seW_->PlayAnimation("hide", false);
}

void DMgr1929B::OnDialogEnd() {
    // The pop-up also posts the event when it hides with no dialogue open; without this test a
    // figure still in place would play its return.
    if (isOnOrigin_) return;
    isOnOrigin_ = true;
    if (area) area->SetActive(true);
    if (se_) se_->PlayAnimation("act2", false);
    if (seW_) seW_->PlayAnimation("loop1", true);
}

void DPos1929B::Start() {
    // On a screen 1000 wide the point is x = 660, y = 0; only x and y are taken from it, and the
    // object keeps its own depth.
    const Vector3 world = KeshTool::ScreenToWorldPos({0.66f * static_cast<float>(Screen::width()), 0});
    transform()->SetPosition({world.x, world.y - 0.54f, transform()->position().z});
}

}  // namespace kesh::popups

KESH_TYPE(kesh::popups::Dialog1929BPop) {
    KESH_FIELDS(kesh::popups::Dialog1929BPop, bg, d1, d2, btn1, btn2, t1, t2, act_1, loop_1, act2_1, emptyLoop_1, act_2,
                loop_2, act2_2, emptyLoop_2, audioId, dialog1Id, dialog2Id, homeLevel);
    t.Method("OnClick", &kesh::popups::Dialog1929BPop::OnClick);
}

KESH_TYPE(kesh::popups::Dialog1929B) {
    t.Method("ShowOnStart", &kesh::popups::Dialog1929B::ShowOnStart);
    t.Method("OnClick", &kesh::popups::Dialog1929B::OnClick);
}

KESH_TYPE(kesh::popups::DMgr1929B) {
    KESH_FIELDS(kesh::popups::DMgr1929B, target, w1, area);
    t.Method("OnClick", &kesh::popups::DMgr1929B::OnClick);
}

KESH_TYPE(kesh::popups::DPos1929B) {}
