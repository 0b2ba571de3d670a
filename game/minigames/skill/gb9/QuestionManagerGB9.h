#pragma once
// QuestionManagerGB9: the tree's quiz. One question with its three answers shows at a time; its
// texts fade in from clear, and the cover that keeps clicks off the answers lifts when the
// question has faded in. Hiding covers the answers again, fades the texts out and switches them
// off before its follow-up runs. The index wraps to the first question after the last.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb9 {

// One question and its three answers.
class QuestionText : public Record {
    KESH_OBJECT(QuestionText, Record)
public:
    Ptr<Text> questionText1;
    Ptr<Text> answer1_1;
    Ptr<Text> answer1_2;
    Ptr<Text> answer1_3;

    std::vector<Text*> All() const;
};

class QuestionManagerGB9 : public BaseObject {
    KESH_OBJECT(QuestionManagerGB9, BaseObject)
public:
    std::vector<QuestionText> questionTexts;
    int _curQuestionIndex = 0;
    float fadeTime = 0.2f;
    float showTime = 0.2f;
    bool canClick = false;
    Ptr<GameObject> cover;

    int CurQuestionIndex() const { return _curQuestionIndex; }
    // Any index outside the list becomes 0.
    void CurQuestionIndex(int value);

    void ShowCurDialog() { ShowTargetDialog(_curQuestionIndex); }
    void ShowTargetDialog(int index);
    // Hides the question at `index`, then runs `then`.
    void Hide(int index, std::function<void()> then);
    void HideAllQuestion(std::function<void()> then) { Hide(_curQuestionIndex, std::move(then)); }
    // Hides the current question and shows the next (the first after the last).
    void ChangeQuestion();
    void Cover(bool on);
    bool Covered() const { return cover && cover->activeSelf(); }

    void OnDestroyed() override;

private:
    const QuestionText* At(int index) const;
};

}  // namespace kesh::gb9
