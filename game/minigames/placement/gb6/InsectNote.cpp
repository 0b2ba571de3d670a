/*
 * Plays the insect note: cards move between the two sides, settle on places and complete pages one
 * after another. InitGame translates the scene's places and cards into Gb6Notes, using the index
 * in `cards` as the shared card number. A drop goes through OnDropped, which updates the rules and
 * the visuals and then calls JudgeToWin. CurLevel is both the page being judged and the number of
 * pages done, and it limits how far ClickToNextPage may turn. While turning_ is set, cards report
 * busy and page clicks are ignored.
 */
#include "game/minigames/placement/gb6/InsectNote.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/components/SpringPosition.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb6 {
namespace {

// How many places each page must have to pass.
const std::vector<int> kGb6PageWants{3, 4, 6};

}  // namespace

void NoteCard::OnStart() {
    FreeDragPiece::OnStart();
    // Parent and local position are kept as a pair, since the position has meaning only under that
    // parent. SpringBack needs both.
    cacheParent_ = transform()->parent();
    cachePos_ = transform()->localPosition();
}

void NoteCard::SideTest() {
    if (!middlePos || !rightArea || !cacheParent_) return;
    // A card exactly on the middle line counts as left. The parent changes but the world position
    // is kept, so the card does not jump under the pointer.
    Transform* side = transform()->position().x > middlePos->position().x ? rightArea.get() : cacheParent_.get();
    if (transform()->parent() != side) transform()->SetParent(side, true);
}

void NoteCard::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    // A spring still running would pull the card away from the pointer.
    if (auto* spring = GetComponent<SpringPosition>()) spring->SetEnabled(false);
    SideTest();
    if (cacheParent_) cacheParent_->SetAsLastSibling();
    FreeDragPiece::OnDragBeginHandle(fingerPos, startPos);
}

void NoteCard::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    FreeDragPiece::OnDragMoveHandle(fingerPos, delta);
    // Tested after the base class has moved the card, so the side matches its new position.
    SideTest();
}

void NoteCard::SpringBack() {
    if (!cacheParent_) return;
    // The parent is restored first because cachePos_ is local to it.
    if (transform()->parent() != cacheParent_.get()) transform()->SetParent(cacheParent_.get(), true);
    SpringPosition::Begin(gameObject(), cachePos_, springStrength);
}

void NoteCard::SpringTo(Transform* parent) {
    transform()->SetParent(parent, true);
    // Zero is the new parent's origin, so the card must be reparented before the spring starts.
    SpringPosition::Begin(gameObject(), {0, 0, 0}, springStrength);
}

void NoteCard::ShowParts(bool show) {
    for (const auto& part : parts) {
        if (!part) continue;
        Image* image = part.get();
        // Without this, a fade-out still running could switch the part off after it has been shown
        // again.
        tweenlib::Tweens::Kill(image);
        if (show) {
            image->gameObject()->SetActive(true);
            image->color.a = 0;
            tweenlib::DOFade(image, 1.f, InsectNoteGame::fadeSeconds);
        } else if (image->gameObject()->activeSelf()) {
            // The part stays active until the fade ends. Parts that are already inactive are
            // skipped, so hiding twice does nothing.
            tweenlib::DOFade(image, 0.f, InsectNoteGame::fadeSeconds)->OnComplete([image] { image->gameObject()->SetActive(false); });
        }
    }
}

void NotePageButton::OnPointerClick(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    if (game) game->ClickToNextPage(page);
}

void InsectNoteGame::InitGame() {
    std::vector<std::vector<Ptr<NotePlace>>*> pages{&firstPlaces, &secondPlaces, &lastPlaces};
    std::vector<int> counts;
    for (auto* list : pages) counts.push_back(static_cast<int>(list->size()));
    std::vector<Gb6Notes::Card> rules;
    // Missing cards go before the rules are built, so that indices in `cards` and in the rules
    // agree and later code can use each entry without a null test.
    std::erase_if(cards, [](const Ptr<NoteCard>& card) {
        if (!card) Debug::LogError("InsectNoteGame: a card is missing");
        return !card;
    });
    for (const auto& card : cards) {
        // Starts on no page. A card whose place is not found keeps -1, which Gb6Notes refuses; if
        // a place is listed twice, the last entry wins.
        Gb6Notes::Card c{-1, -1, card->isCorrectItem};
        for (size_t p = 0; p < pages.size(); ++p)
            for (size_t i = 0; i < pages[p]->size(); ++i)
                if ((*pages[p])[i] && (*pages[p])[i] == card->place) c = {static_cast<int>(p), static_cast<int>(i), c.right};
        if (c.page < 0) Debug::LogError("InsectNoteGame: a card's place is on no page");
        rules.push_back(c);
        // Busy during a page turn and once all three pages are done.
        card->busy = Delegate<bool()>(this, "turning", [this] { return turning_ || CurLevel >= 3; });
        card->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &InsectNoteGame::OnDropped));
    }
    rules_ = Gb6Notes(counts, kGb6PageWants, std::move(rules));
    if (turnPageAnim) turn_ = std::make_unique<SpineEntity>(turnPageAnim.get());
}

void InsectNoteGame::OnDestroyed() {
    // The animation wrapper is released before the base class tears down.
    turn_.reset();
    BaseMiniGame::OnDestroyed();
}

int InsectNoteGame::IndexOf(const NoteCard* card) const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == card) return static_cast<int>(i);
    return -1;
}

// World distances are divided by the canvas scale to compare them with the card's own size. At
// scale 2, a card 100 wide may be up to, but not including, 100 world units off in x. Without a
// RectTransform the size is 0 and the test fails.
bool InsectNoteGame::OnItsPlace(NoteCard* card) const {
    if (!card->place) return false;
    Vector3 scale{1, 1, 1};
    if (auto* canvas = GetComponentInParent<Canvas>()) scale = canvas->transform()->lossyScale();
    Vector3 a = card->transform()->position(), b = card->place->transform()->position();
    auto* rect = dynamic_cast<RectTransform*>(card->transform());
    Vector2 size = rect ? rect->sizeDelta : Vector2(0, 0);
    return std::fabs(a.x - b.x) / scale.x < size.x / 2 && std::fabs(a.y - b.y) / scale.y < size.y / 2;
}

void InsectNoteGame::OnDropped(mgview::FreeDragPiece* piece) {
    auto* card = dynamic_cast<NoteCard*>(piece);
    int index = IndexOf(card);
    if (index < 0) return;
    // The side is settled first, because the next line reads the parent to decide whether the card
    // returns to its stack.
    card->SideTest();
    if (card->transform()->parent() == card->CacheParent()) card->SpringBack();
    if (OnItsPlace(card)) {
        // Wrong cards are accepted as well; whether a card is right counts only when the page is
        // judged.
        if (int back = rules_.Put(index); back >= 0) {
            NoteCard* other = cards[static_cast<size_t>(back)].get();
            other->SpringBack();
            other->ShowParts(false);
        }
        card->ShowParts(true);
        card->SpringTo(card->place->transform());
        if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
        // Judged after the rules hold the new card, not when the spring has come to rest.
        JudgeToWin();
        return;
    }
    // Let go off its place: a card that held it leaves it.
    if (rules_.Leave(index)) card->ShowParts(false);
}

void InsectNoteGame::JudgeToWin() {
    // After the third page CurLevel is 3, which is no page, so later drops cannot queue Unlock
    // again.
    if (!rules_.PageDone(CurLevel)) return;
    Image* button = CurLevel == 0 ? button1.get() : CurLevel == 1 ? button2.get() : nullptr;
    if (CurLevel < 2 && button) {
        button->gameObject()->SetActive(true);
        button->color.a = 0;
        tweenlib::DOFade(button, 1.f, fadeSeconds);
    }
    // IsUnlock turns true at once through the increment below, while the Unlock call itself waits
    // for the delay.
    if (CurLevel == 2) Invoke("Unlock", unlockDelay);
    ++CurLevel;
}

void InsectNoteGame::FadeGroup(int page, float from, float to) {
    if (page < 0 || static_cast<size_t>(page) >= canvasGroupList.size() || !canvasGroupList[static_cast<size_t>(page)]) return;
    KeshCanvasGroup* group = canvasGroupList[static_cast<size_t>(page)].get();
    // Stops an earlier fade of this group, which would otherwise fight over the alpha and might
    // still hide the level.
    tweenlib::Tweens::Kill(group);
    group->SetAlpha(from);
    auto* tw = tweenlib::Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                                           fadeSeconds);
    // Tags the tween with its group, so that the Kill above can find it at the next fade.
    tw->SetTarget(group);
    // Only a fade to nothing switches the level off, and only at its end, so the page stays
    // visible while it fades.
    if (to == 0 && static_cast<size_t>(page) < levels.size() && levels[static_cast<size_t>(page)]) {
        GameObject* level = levels[static_cast<size_t>(page)].get();
        tw->OnComplete([level] { level->SetActive(false); });
    }
}

void InsectNoteGame::ClickToNextPage(int index) {
    // A page can be turned only once it is done: with CurLevel 1, index 0 passes but index 1 asks
    // for page 2 and is refused. The last page has no successor and is refused too.
    if (turning_ || index < 0 || index + 1 >= static_cast<int>(levels.size()) || index + 1 > CurLevel) return;
    // Cleared only in `turned`, so a second click cannot start another turn meanwhile.
    turning_ = true;
    FadeGroup(index, 1, 0);
    // Cards left loose on the right side are children of this container and vanish at once,
    // without the page's fade.
    if (rightArea)
        for (int c = 0; c < rightArea->childCount(); ++c) rightArea->GetChild(c)->gameObject()->SetActive(false);
    // Captures the index by value because the animation may call it after this method has
    // returned.
    auto turned = [this, index] {
        // The page turned to fades in (not always the first).
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]) levels[i]->SetActive(static_cast<int>(i) == index + 1);
        FadeGroup(index + 1, 0, 1);
        if (turn_) turn_->PlayAnimation("loop-turn", false);
        turning_ = false;
    };
    // Without a turning animation nothing would call back, so the page changes immediately.
    if (!turn_) {
        turned();
        return;
    }
    // The next page appears only when this animation completes; until then the old one is fading
    // out.
    turn_->PlayAnimation("act-turn", false, SpineCompleteCallback(this, "turned", turned));
}

}  // namespace kesh::gb6

KESH_TYPE(kesh::gb6::NotePlace) {}
KESH_TYPE(kesh::gb6::NoteCard) {
    KESH_FIELDS(kesh::gb6::NoteCard, place, isCorrectItem, parts, middlePos, rightArea);
}
KESH_TYPE(kesh::gb6::NotePageButton) { KESH_FIELDS(kesh::gb6::NotePageButton, page, game); }
KESH_TYPE(kesh::gb6::InsectNoteGame) {
    using T = kesh::gb6::InsectNoteGame;
    KESH_FIELDS(T, canvasGroupList, levels, turnPageAnim, button1, button2, rightArea, audioId, firstPlaces, secondPlaces,
                lastPlaces, cards, CurLevel);
    // Registered by name as well as called directly by NotePageButton.
    t.Method("ClickToNextPage", &T::ClickToNextPage);
}
