#pragma once
// WritingGame: one text block, typed one character each time the speed's worth of physics steps
// has passed, from the block's texts (passage, gap word, passage, ...). When a gap word is typed
// the typing stops and the gap's bubble opens over it; a choice lets it go on. When the last
// text is typed the next block starts (by itself when its `autoEnd` is set), or, after the last
// block, the manager judges the choices.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/BaseGameAnimation.h"
#include "game/minigames/skill/tw/TwRules.h"
#include "game/minigames/skill/tw/WritingGameBubble.h"

namespace kesh::tw {

class WritingGameDataManager;
class WritingGamePen;
class WritingGamePenPosCtr;

class WritingGame : public MonoBehaviour {
    KESH_OBJECT(WritingGame, MonoBehaviour)
public:
    static constexpr int writeAnimation = 0;

    Ptr<WritingGamePenPosCtr> penPosCtr;
    Ptr<WritingGame> next;
    float charsPerSecond = defaultSecondsPerChar;
    Ptr<TextMeshLabelUI> myText;
    std::vector<Ptr<WritingGameBubble>> bubbles;
    Ptr<WritingGameDataManager> dataManager;
    Ptr<WritingGamePen> pen;
    Ptr<BaseGameAnimation> penAnim;
    bool autoEnd = true;
    std::string writeAudioId;

    int pauseIndex = 0;
    Vector3 CurChoisePos;

    void Start() override;
    void FixedUpdate() override;

    // The start button.
    void ClickStart();
    // Typing goes on (after a choice, or when the previous block ends).
    void Resume();
    bool IsActive() const { return typist_.Active(); }
    bool AllTyped() const { return typist_.AllTyped(); }
    const Typist& Typing() const { return typist_; }

    // Opens the bubble of gap `pauseIndex` at the gap, or the bubble at `index` where it stands;
    // every other bubble of the block closes.
    void OpenBubble();
    void OpenBubble(int index);
    void PlayWriteAnim();
    void TweenBubbleTextBlack();
    void TweenBubbleTextRed();
    void InitButton();
    void InitModifyState();
    // The text and the candidate words fade away.
    void AllFade();

private:
    void ShowWords();
    void OpenAt(int index, bool move);

    Typist typist_;
    bool started_ = false;
};

}  // namespace kesh::tw
