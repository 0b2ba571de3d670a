/*
 * Opens survey windows from the room and runs the small interactive pieces inside the close-ups.
 * The room side only forwards its id to the manager, while the pieces answer button clicks by
 * starting an animation or tween. Each piece holds a flag (Lock or _busy) from the click until the
 * animation or move ends, and a click arriving meanwhile is dropped, not queued. When nothing can
 * be played, the flag is released at once, since no end callback would come to do it.
 */
#include "game/screens/SurveyCloseUps.h"

#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/screens/VellicorKeshManager.h"

namespace kesh {

namespace {
// An empty id means the piece has no sound, and without an audio system the sound is skipped.
void PlayCloseUpSound(const std::string& id) {
    if (id.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(id);
}
}  // namespace

void SurveyArea::OnClick() { VellicorKeshManager::ShowSurvery(surveyID, Target(), isUI, playAudio); }

// There is no clicked object here, so the survey gets a null target, counts as not UI and plays
// its sound.
void GameTool::Awake() { VellicorKeshManager::ShowSurvery(surveyId, nullptr, false, true); }

// ---- snow globe ---------------------------------------------------------------------------------

SnowGlobeSG2::SnowGlobeSG2() = default;
// Defined here because the header only forward-declares SpineEntity, and unique_ptr needs the
// complete type to delete it.
SnowGlobeSG2::~SnowGlobeSG2() = default;

void SnowGlobeSG2::Start() { _spineEntity = std::make_unique<SpineEntity>(transform()); }

// The index advances before playing, so with three names the clicks play 1, 2, 0, 1 and so on; a
// single name repeats itself.
void SnowGlobeSG2::ClickPlay() {
    if (Lock || animName.empty()) return;
    Lock = true;
    curIndex = (curIndex + 1) % static_cast<int>(animName.size());
    if (_spineEntity && _spineEntity->Controller())
        _spineEntity->SetAnimation(0, animName[static_cast<size_t>(curIndex)], false,
                                   SpineCompleteCallback(this, "Played", [this] { Lock = false; }));
    else
        Lock = false;  // nothing would ever end the animation
    PlayCloseUpSound(audioId);
}

// ---- book ---------------------------------------------------------------------------------------

BookSG1::BookSG1() = default;
BookSG1::~BookSG1() = default;

void BookSG1::Start() {
    // Without a separate book transform, the skeleton is looked for on this object itself.
    _spineEntity = std::make_unique<SpineEntity>(book ? book.get() : transform());
    UpdateButton();
}

// Page 0 hides the left button and lastPage hides the right one, so it must run after each change
// of curPage.
void BookSG1::UpdateButton() {
    if (buttonLeft) buttonLeft->SetActive(curPage > 0);
    if (buttonRight) buttonRight->SetActive(curPage < lastPage);
}

// Expects Lock to be set already, because it clears it: from the callback when the turn ends, or
// immediately when there is no skeleton or no name at this index. The page still changes in that
// case, just without an animation.
void BookSG1::Turn(const std::vector<std::string>& names, int index) {
    bool playing = _spineEntity && _spineEntity->Controller() && index >= 0 && index < static_cast<int>(names.size());
    if (playing)
        _spineEntity->PlayAnimation(names[static_cast<size_t>(index)], false,
                                    SpineCompleteCallback(this, "Turned", [this] { Lock = false; }));
    else
        Lock = false;
}

void BookSG1::PageDownButton() {
    if (Lock || curPage >= lastPage) return;
    Lock = true;
    // Plays before the increment because PageDown is indexed by the page being left: going from
    // page 1 to 2 plays PageDown[1].
    Turn(PageDown, curPage);
    ++curPage;
    UpdateButton();
    PlayCloseUpSound(pageAudioId);
}

void BookSG1::PageUpButton() {
    if (Lock || curPage <= 0) return;
    Lock = true;
    // Decrements first because PageUp is indexed by the page arrived at: going from page 2 back to
    // 1 plays PageUp[1].
    --curPage;
    Turn(PageUp, curPage);
    UpdateButton();
    PlayCloseUpSound(pageAudioId);
}

// ---- shop tip -----------------------------------------------------------------------------------

void Shop15GS2::OpenTip(const std::string& textId) {
    if (_busy) return;
    _busy = true;
    if (label) label->ChangeLocalization(textId);
    if (bg) bg->SetActive(true);
    if (tipG) {
        // The panel takes input from the start of the slide, but CloseTip does nothing until _busy
        // clears.
        tipG->interactable = true;
        tipG->blocksRaycasts = true;
        KeshGame::Tween::KeshTweenModuleUI::TweenFade(tipG.get(), duration, tipG->alpha, 1);
    }
    // Starts from the current position, not originPos, so the panel doesn't jump if it rests
    // elsewhere. The move lasts as long as the fade, so its end marks the end of both.
    KeshTweener* move = tipG ? KeshGame::Tween::ShortcutExtensions::TweenMoveLocal(tipG->transform(), duration,
                                                                                   tipG->transform()->localPosition(), targetPos)
                             : nullptr;
    if (move)
        move->AddOnFinished(TweenCallback(this, "Opened", [this] { _busy = false; }), true);
    else
        _busy = false;
}

void Shop15GS2::CloseTip() {
    if (_busy) return;
    _busy = true;
    // Shared by the animated and the immediate path. The background and the input blocking stay
    // until the panel has gone.
    auto closed = [this] {
        _busy = false;
        if (bg) bg->SetActive(false);
        if (tipG) {
            tipG->interactable = false;
            tipG->blocksRaycasts = false;
        }
    };
    // With no panel there is nothing to slide, yet the background must still be hidden and _busy
    // released.
    if (!tipG) {
        closed();
        return;
    }
    KeshGame::Tween::KeshTweenModuleUI::TweenFade(tipG.get(), duration, tipG->alpha, 0);
    KeshTweener* move =
        KeshGame::Tween::ShortcutExtensions::TweenMoveLocal(tipG->transform(), duration, tipG->transform()->localPosition(), originPos);
    if (move)
        move->AddOnFinished(TweenCallback(this, "Closed", closed), true);
    else
        closed();
}

}  // namespace kesh

KESH_TYPE(kesh::SurveyArea) {
    KESH_FIELDS(kesh::SurveyArea, surveyID, playAudio);
    t.Method("OnClick", &kesh::SurveyArea::OnClick);
}
KESH_TYPE(kesh::GameTool) { KESH_FIELDS(kesh::GameTool, surveyId); }
KESH_TYPE(kesh::SnowGlobeSG2) {
    KESH_FIELDS(kesh::SnowGlobeSG2, animName, audioId);
    t.Method("ClickPlay", &kesh::SnowGlobeSG2::ClickPlay);
}
KESH_TYPE(kesh::BookSG1) {
    using kesh::BookSG1;
    KESH_FIELDS(BookSG1, book, buttonLeft, buttonRight, PageDown, PageUp, pageAudioId);
    t.Method("PageDownButton", &BookSG1::PageDownButton).Method("PageUpButton", &BookSG1::PageUpButton);
}
KESH_TYPE(kesh::Shop15GS2) {
    using kesh::Shop15GS2;
    KESH_FIELDS(Shop15GS2, originPos, targetPos, label, tipG, bg);
    t.Method("OpenTip", &Shop15GS2::OpenTip).Method("CloseTip", &Shop15GS2::CloseTip);
}
