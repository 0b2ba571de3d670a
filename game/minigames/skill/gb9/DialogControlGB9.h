#pragma once
// DialogControlGB9: the talking tree and the three speech bubbles (the pair's, the tree's and
// the question's). The greeting runs on its own clock: the tree's bubble opens with its first
// line, the pair answer briefly, the second line follows at 3.5 s, and at 6 s the tree's bubble
// closes and the question bubble opens on the current question.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/gb9/QuestionManagerGB9.h"

namespace kesh::gb9 {

// Indices of the bubbles' animation names.
enum class Dialog { DownShow = 0, UpHide = 1, Loop = 2, Hide = 3 };

class DialogControlGB9 : public BaseObject {
    KESH_OBJECT(DialogControlGB9, BaseObject)
public:
    static constexpr float lineFade = 0.7f, pairDelay = 0.8f, pairHold = 0.7f, swapFade = 0.2f;
    static constexpr float secondLineAt = 3.5f, questionAt = 6.f;

    Ptr<Transform> tree;
    Ptr<Transform> dialog1;
    Ptr<Transform> dialog2;
    Ptr<Transform> dialog3;
    std::string talk;
    std::string idle;
    std::vector<std::string> names;
    Ptr<Text> diaText1;
    Ptr<Text> diaText2;
    Ptr<QuestionManagerGB9> questionManager;
    // The shake of a wrong answer: this controller's position less the rule's.
    Ptr<Transform> rule;

    void Init();
    void OnStart() override;
    void OnDestroyed() override;

    // All three bubbles play the animation once; ChangeState goes on looping after DownShow.
    void PlayAnim(Dialog d);
    void ChangeState(Dialog d);
    void TriggerTreeTalk();
    // The greeting, then the first question.
    void ShowDiaLog();
    // The question bubble opens, then the current question shows.
    void ShowQuestionDialog();
    // The question bubble closes, then `then` runs.
    void HideQuestionDialog(std::function<void()> then);

    // Timed steps of the greeting.
    void PairSpeak();
    void PairHide();
    void SecondLine();
    void AskQuestion();

private:
    std::string Name(Dialog d) const;
    SpineEntity* Bubble(int which) const;

    std::unique_ptr<SpineEntity> tree_, bubbles_[3];
};

}  // namespace kesh::gb9
