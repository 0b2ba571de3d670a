#pragma once
// WritingGameDataManager: the typewriter game's blocks, speed table, tip cloud and pen graphic.
// After the last block it judges the choices: every wrong word turns red and reopens its bubble
// when clicked, and the tip cloud shows; once every red word of a pass was chosen again it
// judges again. When every gap holds its right word the text fades, the background plays, and
// Unlock of its BaseMiniGame (`game`, else the one on this object) runs 0.6 s after
// "OnMGStoryModel".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/ui/Graphic.h"
#include "framework/core/localisation/LanguageId.h"
#include "game/minigames/frame/BaseGameAnimation.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/tw/TwRules.h"

namespace kesh::tw {

class WritingGame;

// Seconds per character for one language.
class WritingTimeData : public Record {
    KESH_OBJECT(WritingTimeData, Record)
public:
    LanguageId languageId = LanguageId::English;
    float charsPerSecond = defaultSecondsPerChar;
};

class WritingGameDataManager : public MonoBehaviour {
    KESH_OBJECT(WritingGameDataManager, MonoBehaviour)
public:
    static constexpr float unlockDelay = 0.6f;
    static constexpr float tipShowSeconds = 1.0f;
    static constexpr float tipStaySeconds = 3.0f;
    static constexpr float tipFadeSeconds = 0.4f;
    static constexpr float winFadeSeconds = 0.4f;

    std::vector<Ptr<WritingGame>> writingGames;
    Ptr<Graphic> tipCloud;
    Ptr<Graphic> tipText;
    Ptr<BaseGameAnimation> bgAnim;
    Ptr<Graphic> pen;
    Ptr<BaseMiniGame> game;
    std::vector<WritingTimeData> writingTimeDataLst;
    bool InChangeMode = false;

    float GetCharsPerSecond() const;
    // The judging steps.
    std::vector<TwGap> Gaps() const;
    void SetRedAndInitButton();
    void InitModifyState();
    bool JudgeAndExcuteWin();
    void JudgeSetRedOrWin();
    // After the last block: judged, with the tip cloud when not won.
    void AllWritten();
    bool Won() const { return won_; }

    void ShowTipCloud();
    void FadeTipCloud();
    void WinEffect();
    void SetGameStatus();
    void Unlock();

    // The "Win" line of the log.
    static constexpr const char* winLog = "Win";

private:
    bool won_ = false;
};

}  // namespace kesh::tw
