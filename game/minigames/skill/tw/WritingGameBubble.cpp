/*
 * Runs one gap's choice from opening to judging. TweenAlpha unlocks the bubble; ClickChoise stores
 * the result in answer, Modify and curIndex and locks it again; the manager reads answer and
 * Modify to judge. Outside change mode a choice also sets the typing going, while in change mode
 * it leaves the typing alone. After a failed judgement InitButton gives the wrong words a listener
 * that reopens the bubble through its block.
 */
#include "game/minigames/skill/tw/WritingGameBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/tw/WritingGame.h"
#include "game/minigames/skill/tw/WritingGameDataManager.h"
#include "game/minigames/skill/tw/WritingGamePen.h"

namespace kesh::tw {

namespace {
constexpr Color kTwPieceShown{1, 1, 1, 1}, kTwPieceHidden{1, 1, 1, 0};
constexpr Color kTwLabelShown{0, 0, 0, 1}, kTwLabelHidden{0, 0, 0, 0};
constexpr Color kTwWrongWord{1, 0, 0, 1};

void TwTweenFromTo(Graphic* g, Color from, Color to, float seconds) {
    if (!g) return;
    g->color = from;
    tweenlib::DOColor(g, to, seconds);
}
}  // namespace

WritingGameButton* WritingGameBubble::WordButton(size_t index) const {
    Graphic* word = index < choise.size() ? choise[index].get() : nullptr;
    return word ? word->GetComponent<WritingGameButton>() : nullptr;
}

void WritingGameBubble::ClickChoise(int index) {
    if (Lock || index < 0 || index >= static_cast<int>(choise.size())) return;
    WritingGame* block = writingGame.get();
    WritingGameDataManager* manager = block ? block->dataManager.get() : nullptr;
    const bool changeMode = manager && manager->InChangeMode;
    curIndex = index;
    for (size_t i = 0; i < choise.size(); ++i) {
        Graphic* word = choise[i].get();
        if (!word) continue;
        // Each candidate starts clear, so the chosen word fades in and an earlier choice, perhaps
        // red, disappears.
        word->color.a = 0;
        if (static_cast<int>(i) != index) {
            word->gameObject()->SetActive(false);
            continue;
        }
        word->gameObject()->SetActive(true);
        Ptr<WritingGameDataManager> judge(manager);
        // Judging waits for the 0.5 s fade; by then the lines below have set answer and Modify for
        // this choice. Outside change mode the verdict is Wait.
        tweenlib::DOColor(word, kTwLabelShown, wordTweenSeconds)->OnComplete([judge] {
            if (judge) judge->JudgeSetRedOrWin();
        });
    }
    ChoiseAnswer(index);
    TweenFade();
    if (block && !changeMode) {
        // The block may end on this gap word; its own typing is then done and the next block goes
        // on instead.
        if (!block->AllTyped()) block->Resume();
        else if (block->next) block->next->Resume();
    }
    Lock = true;
    Modify = true;
    if (block && block->pen) block->pen->PlayTweenQueue();
    if (block && !changeMode) block->PlayWriteAnim();
}

void WritingGameBubble::SetChoisePos(Vector3 local) {
    transform()->SetLocalPosition(local);
    if (!choise.empty() && choise.front()) {
        // The words move through the first one's parent, so they must share it to stay together.
        if (Transform* holder = choise.front()->transform()->parent()) holder->SetLocalPosition(local);
    }
}

void WritingGameBubble::TweenAlpha() {
    // Choices are taken from the start of the fade-in, not from its end.
    Lock = false;
    for (const auto& piece : skeleton) TwTweenFromTo(piece.get(), kTwPieceHidden, kTwPieceShown, time);
    for (const auto& label : buttonText) TwTweenFromTo(label.get(), kTwLabelHidden, kTwLabelShown, time);
}

void WritingGameBubble::TweenFade() {
    for (const auto& label : buttonText) TwTweenFromTo(label.get(), kTwLabelShown, kTwLabelHidden, time);
    Ptr<GameObject> self(gameObject());
    for (const auto& piece : skeleton) {
        if (!piece) continue;
        piece->color = kTwPieceShown;
        // Each piece's tween turns the bubble off when it ends, so the first to finish does the
        // work; with no pieces the bubble stays on.
        tweenlib::DOColor(piece.get(), kTwPieceHidden, time)->OnComplete([self] {
            if (self) self->SetActive(false);
        });
    }
}

void WritingGameBubble::TweenChoidFade() {
    for (const auto& word : choise)
        if (word) tweenlib::DOFade(word.get(), 0.f, wordFadeSeconds);
}

void WritingGameBubble::JudgeTweenTextRed() {
    // curIndex is still -1 when no word was chosen, and there is then nothing to colour.
    if (answer || curIndex < 0 || curIndex >= static_cast<int>(choise.size())) return;
    if (Graphic* word = choise[static_cast<size_t>(curIndex)].get()) tweenlib::DOColor(word, kTwWrongWord, wordTweenSeconds);
}

void WritingGameBubble::TwennTextBlack() {
    for (const auto& word : choise)
        if (word) tweenlib::DOColor(word.get(), kTwLabelShown, wordTweenSeconds);
}

void WritingGameBubble::InitButton() {
    for (size_t i = 0; i < choise.size(); ++i) {
        WritingGameButton* button = WordButton(i);
        if (!button) continue;
        // Cleared first, because this runs again on each failed pass and listeners would pile up.
        button->onClick.RemoveAllListeners();
        if (answer) continue;
        button->onClick.AddListener(Delegate<void()>(this, "reopen", [this] {
            if (writingGame) writingGame->OpenBubble(curIndexInWritingGame);
        }));
    }
}

void WritingGameBubble::OnDestroy() {
    // The listeners hold a pointer to this bubble, and the buttons may outlive it.
    for (size_t i = 0; i < choise.size(); ++i)
        if (WritingGameButton* button = WordButton(i)) button->onClick.RemoveAllListeners();
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingGameBubble) {
    using T = kesh::tw::WritingGameBubble;
    KESH_FIELDS(T, choise, skeleton, buttonText, writingGame, time);
    t.Method("ClickChoise", &T::ClickChoise);
    t.Method("ChoiseAnswer", &T::ChoiseAnswer);
    t.Method("InitModifyState", &T::InitModifyState);
}
