/*
 * Drives one typist from the physics step and carries out what it reports: new text, a measured
 * gap, an opened bubble, the end of the block. Start builds the typist anew, so it has to come
 * before any typing. ClickStart and Resume switch the typing on; a finished gap word or the last
 * text switches it off. CurChoisePos and pauseIndex carry the gap's place and number from the
 * typing to the opening of its bubble.
 */
#include "game/minigames/skill/tw/WritingGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/tw/WritingGameDataManager.h"
#include "game/minigames/skill/tw/WritingGamePen.h"
#include "game/minigames/skill/tw/WritingGamePenPosCtr.h"

namespace kesh::tw {

void WritingGame::Start() {
    typist_ = Typist(penPosCtr ? penPosCtr->diaLst : std::vector<std::string>{});
    if (myText) {
        myText->SetText("");
        myText->settings.maxVisibleCharacters = 0;
    }
    // Despite its name the value is seconds per character, which is how Advance takes it.
    if (dataManager) charsPerSecond = dataManager->GetCharsPerSecond();
}

void WritingGame::FixedUpdate() {
    if (!typist_.Active()) return;
    const TypistStep step = typist_.Advance(Time::fixedDeltaTime(), charsPerSecond);
    // The words go in first, because the corner below is measured on the text just set.
    if (step.shown || step.passageEnded) ShowWords();
    if (step.passageEnded && myText && step.gapAfter > 0) {
        const TextInfo info = myText->GenerateTextInfo();
        // gapAfter is a count and the array starts at 0, so a gap after 12 characters reads index
        // 11, or the last one laid out if there are fewer.
        const int last = std::min(step.gapAfter, info.characterCount()) - 1;
        const Vector3 local = myText->transform()->localPosition();
        const Vector2 corner = last >= 0 ? info.characterInfo[static_cast<size_t>(last)].bottomRight() : Vector2{};
        CurChoisePos = {local.x + corner.x, local.y + corner.y, local.z};
    }
    if (step.openBubble) {
        OpenBubble();
        // Raised after the opening, which still needs this gap's number.
        ++pauseIndex;
    }
    if (!step.blockEnded) return;
    if (next) {
        // A next block without autoEnd is not started here; ClickChoise resumes it if this block's
        // text is all typed by then.
        if (next->autoEnd) next->Resume();
    } else if (dataManager) {
        dataManager->AllWritten();
    }
}

void WritingGame::ShowWords() {
    if (!myText) return;
    myText->SetText(typist_.Words());
    if (myText->settings.maxVisibleCharacters != typist_.Visible()) {
        myText->settings.maxVisibleCharacters = typist_.Visible();
        myText->SetAllDirty();
    }
}

void WritingGame::ClickStart() {
    if (started_) return;
    started_ = true;
    if (pen && pen->startButton) pen->startButton->SetActive(false);
    Resume();
    PlayWriteAnim();
    if (pen) pen->PlayTweenQueue();
}

void WritingGame::Resume() {
    // Also set here, so ClickStart does nothing on a block that is already under way.
    started_ = true;
    typist_.SetActive(true);
}

void WritingGame::OpenBubble() { OpenAt(pauseIndex, true); }

void WritingGame::OpenBubble(int index) { OpenAt(index, false); }

// An index with no bubble, such as a pauseIndex past the end, just closes the open ones.
void WritingGame::OpenAt(int index, bool move) {
    for (size_t i = 0; i < bubbles.size(); ++i) {
        WritingGameBubble* bubble = bubbles[i].get();
        if (!bubble) continue;
        if (static_cast<int>(i) == index) {
            if (move) bubble->SetChoisePos(CurChoisePos);
            bubble->TweenAlpha();
            bubble->gameObject()->SetActive(true);
            // Kept so that a click on the word in a pass of corrections reopens this same bubble.
            bubble->curIndexInWritingGame = index;
        } else if (bubble->gameObject()->activeSelf()) {
            bubble->TweenFade();
            bubble->gameObject()->SetActive(false);
        }
    }
}

void WritingGame::PlayWriteAnim() {
    if (penAnim) penAnim->PlayAnimationLoop(writeAnimation);
    if (!writeAudioId.empty()) AudioSystem::PlayAudioWith(writeAudioId);
}

void WritingGame::TweenBubbleTextBlack() {
    for (const auto& bubble : bubbles)
        if (bubble) bubble->TwennTextBlack();
}

void WritingGame::TweenBubbleTextRed() {
    for (const auto& bubble : bubbles)
        if (bubble) bubble->JudgeTweenTextRed();
}

void WritingGame::InitButton() {
    for (const auto& bubble : bubbles)
        if (bubble) bubble->InitButton();
}

void WritingGame::InitModifyState() {
    for (const auto& bubble : bubbles)
        if (bubble) bubble->InitModifyState();
}

void WritingGame::AllFade() {
    if (myText) tweenlib::DOFade(myText.get(), 0.f, WritingGameDataManager::winFadeSeconds);
    for (const auto& bubble : bubbles)
        if (bubble) bubble->TweenChoidFade();
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingGame) {
    using T = kesh::tw::WritingGame;
    KESH_FIELDS(T, penPosCtr, next, charsPerSecond, myText, bubbles, dataManager, pen, penAnim, autoEnd, writeAudioId);
    t.Method("ClickStart", &T::ClickStart);
    t.Method("TweenBubbleTextBlack", &T::TweenBubbleTextBlack);
}
