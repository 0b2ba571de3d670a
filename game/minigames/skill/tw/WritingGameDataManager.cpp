/*
 * Judges the whole set of blocks from the answer and Modify flags of their bubbles. AllWritten
 * makes the first judgement when the typing is done and starts change mode; after that each
 * finished word fade leads to JudgeSetRedOrWin. A failed pass colours the wrong words, makes them
 * clickable and resets the flags. A win runs the effects once, guarded by won_, and ends in
 * Unlock.
 */
#include "game/minigames/skill/tw/WritingGameDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/tw/WritingGame.h"

namespace kesh::tw {

float WritingGameDataManager::GetCharsPerSecond() const {
    std::vector<TwSpeedEntry> table;
    for (const WritingTimeData& entry : writingTimeDataLst)
        table.push_back({static_cast<int>(entry.languageId), entry.charsPerSecond});
    return SecondsPerChar(table, static_cast<int>(LocalizationManager::CurrentLanguage()));
}

std::vector<TwGap> WritingGameDataManager::Gaps() const {
    std::vector<TwGap> gaps;
    for (const auto& block : writingGames) {
        // Missing blocks and bubbles add no gap, so they can't hold up a win.
        if (!block) continue;
        for (const auto& bubble : block->bubbles)
            if (bubble) gaps.push_back({bubble->answer, bubble->Modify});
    }
    return gaps;
}

void WritingGameDataManager::SetRedAndInitButton() {
    for (const auto& block : writingGames) {
        if (!block) continue;
        block->TweenBubbleTextRed();
        block->InitButton();
    }
    // From here on ClickChoise leaves the typing alone and JudgeChoice can answer more than Wait.
    InChangeMode = true;
}

void WritingGameDataManager::InitModifyState() {
    for (const auto& block : writingGames)
        if (block) block->InitModifyState();
}

bool WritingGameDataManager::JudgeAndExcuteWin() {
    const bool win = JudgeWritten(Gaps()) == TwVerdict::Win;
    if (win) WinEffect();
    return win;
}

void WritingGameDataManager::AllWritten() {
    if (won_) return;
    SetRedAndInitButton();
    InitModifyState();
    if (!JudgeAndExcuteWin()) ShowTipCloud();
}

void WritingGameDataManager::JudgeSetRedOrWin() {
    if (won_) return;
    switch (JudgeChoice(Gaps(), InChangeMode)) {
    case TwVerdict::Win:
        Debug::Log(winLog);
        WinEffect();
        break;
    case TwVerdict::Retry:
        SetRedAndInitButton();
        ShowTipCloud();
        // Comes after the verdict, which needs this pass's flags. Gaps right, wrong, wrong restart
        // as true, false, false; one new choice gives Wait, and the second gives Retry if a gap is
        // still wrong.
        InitModifyState();
        break;
    case TwVerdict::Wait:
        break;
    }
}

void WritingGameDataManager::ShowTipCloud() {
    if (tipCloud) {
        // Fades in from clear over 1 s; the fade-out starts 3 s after this call and takes 0.4 s,
        // so the cloud is gone at about 3.4 s.
        tipCloud->color = {1, 1, 1, 0};
        tweenlib::DOColor(tipCloud.get(), Color{1, 1, 1, 1}, tipShowSeconds);
        tipCloud->gameObject()->SetActive(true);
    }
    if (tipText) {
        tipText->color = {0, 0, 0, 0};
        tweenlib::DOColor(tipText.get(), Color{0, 0, 0, 1}, tipShowSeconds);
    }
    Invoke("FadeTipCloud", tipStaySeconds);
}

void WritingGameDataManager::FadeTipCloud() {
    if (tipText) tweenlib::DOColor(tipText.get(), Color{0, 0, 0, 0}, tipFadeSeconds);
    if (!tipCloud) return;
    Ptr<GameObject> cloud(tipCloud->gameObject());
    tweenlib::DOColor(tipCloud.get(), Color{1, 1, 1, 0}, tipFadeSeconds)->OnComplete([cloud] {
        if (cloud) cloud->SetActive(false);
    });
}

void WritingGameDataManager::WinEffect() {
    if (won_) return;
    // Set before the effects, so a word fade that ends later is no longer judged.
    won_ = true;
    for (const auto& block : writingGames)
        if (block) block->AllFade();
    if (bgAnim) bgAnim->PlayAnimation(0);
    FadeTipCloud();
    if (pen) tweenlib::DOFade(pen.get(), 0.f, winFadeSeconds);
    SetGameStatus();
}

void WritingGameDataManager::SetGameStatus() {
    KeshEventCenter::PostEvent("OnMGStoryModel");
    // The 0.4 s fades begun by WinEffect are over before this 0.6 s delay ends.
    Invoke("Unlock", unlockDelay);
}

void WritingGameDataManager::Unlock() {
    BaseMiniGame* target = game ? game.get() : GetComponent<BaseMiniGame>();
    if (target) target->Unlock();
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingTimeData) { KESH_FIELDS(kesh::tw::WritingTimeData, languageId, charsPerSecond); }

KESH_TYPE(kesh::tw::WritingGameDataManager) {
    using T = kesh::tw::WritingGameDataManager;
    KESH_FIELDS(T, writingGames, tipCloud, tipText, bgAnim, pen, game, writingTimeDataLst, InChangeMode);
    // This name runs the method that reddens wrong words and starts change mode; it closes no
    // bubble.
    t.Method("CloseAllBubble", &T::SetRedAndInitButton);
    t.Method("FadeTipCloud", &T::FadeTipCloud);
    t.Method("Unlock", &T::Unlock);
}
