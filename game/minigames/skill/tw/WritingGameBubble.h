#pragma once
// WritingGameBubble: the choice bubble of one gap. Its pieces carry the candidate words (the
// first is the right one) and call ClickChoise with their index; the candidate words themselves
// stand in the text at the gap. A choice shows the chosen word, fades the bubble and lets the
// typing go on; the bubble then takes no choice until it is opened again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/skill/tw/WritingGameButton.h"

namespace kesh::tw {

class WritingGame;

class WritingGameBubble : public MonoBehaviour {
    KESH_OBJECT(WritingGameBubble, MonoBehaviour)
public:
    static constexpr float wordTweenSeconds = 0.5f;
    static constexpr float wordFadeSeconds = 0.4f;

    // The candidate words in the text, each with its button; index 0 is the right one.
    std::vector<Ptr<Graphic>> choise;
    // The bubble's pieces and the labels on them, one per candidate.
    std::vector<Ptr<Graphic>> skeleton;
    std::vector<Ptr<Graphic>> buttonText;
    Ptr<WritingGame> writingGame;
    float time = 0.7f;

    bool Modify = false;
    bool answer = false;
    int curIndex = -1;
    int curIndexInWritingGame = 0;
    bool Lock = false;

    void ClickChoise(int index);
    void ChoiseAnswer(int index) { answer = index == 0; }
    void InitModifyState() { Modify = answer; }

    // Moves the bubble and its candidate words to a point of the text's parent.
    void SetChoisePos(Vector3 local);
    // Fades in (and takes choices again) / fades out and turns off at the end.
    void TweenAlpha();
    void TweenFade();
    // The candidate words fade away.
    void TweenChoidFade();
    // A wrong chosen word turns red.
    void JudgeTweenTextRed();
    // Every candidate word turns opaque black.
    void TwennTextBlack();
    // In a pass of corrections: a wrong bubble's words reopen it when clicked; a right one's do nothing.
    void InitButton();

    void OnDestroy() override;

private:
    WritingGameButton* WordButton(size_t index) const;
};

}  // namespace kesh::tw
