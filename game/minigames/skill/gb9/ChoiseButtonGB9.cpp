/*
 * Turns a press on an answer into either the scene's right-answer sequence or a wrong-answer
 * reaction that ends by changing the question. OnPointerClick filters the input, then OnClick
 * checks the quiz's cover and picks the branch. That cover is shared with the quiz and blocks
 * further presses while a wrong answer plays out.
 */
#include "game/minigames/skill/gb9/ChoiseButtonGB9.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Text.h"
#include "game/minigames/skill/gb9/DialogControlGB9.h"
#include "game/minigames/skill/gb9/Gb9Anim.h"
#include "game/minigames/skill/gb9/SceneControlGB9.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb9 {

void ChoiseButtonGB9::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    OnClick();
}

void ChoiseButtonGB9::OnClick() {
    if (!sceneCtr) return;
    if (QuestionManagerGB9* quiz = sceneCtr->Quiz(); quiz && quiz->Covered()) return;
    if (IsTrueAnswer) RightEffect();
    else ErrorEffect();
    Gb9Sound(sceneCtr->selectBtnAudioId);
}

void ChoiseButtonGB9::RightEffect() {
    if (sceneCtr) sceneCtr->RightEffect();
}

void ChoiseButtonGB9::ErrorEffect() {
    QuestionManagerGB9* quiz = sceneCtr ? sceneCtr->Quiz() : nullptr;
    // Covered before the tweens start, so a second click during the 0.3 s shake returns early in
    // OnClick. The cover lifts again when the next question has faded in.
    if (quiz) quiz->Cover(true);
    // The red is not undone here: ShowTargetDialog sets a text back to clear black when its
    // question is next shown.
    if (Text* text = GetComponent<Text>()) tweenlib::DOColor(text, Color{1, 0, 0, 1}, redSeconds)->SetTarget(this);
    Vector3 strength;
    DialogControlGB9* dialog = sceneCtr ? sceneCtr->dialogControl.get() : nullptr;
    if (dialog && dialog->rule) strength = dialog->transform()->position() - dialog->rule->position();
    auto* shake = tweenlib::DOShakePosition(transform(), shakeSeconds, strength, 10, 90, true);
    shake->SetTarget(this);
    shake->OnComplete([quiz = Ptr<QuestionManagerGB9>(quiz)] {
        if (quiz) quiz->ChangeQuestion();
    });
}

void ChoiseButtonGB9::OnDestroyed() {
    tweenlib::Tweens::Kill(this);
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::ChoiseButtonGB9) {
    using T = kesh::gb9::ChoiseButtonGB9;
    KESH_FIELDS(T, IsTrueAnswer, sceneCtr);
    t.Method("RightEffect", &T::RightEffect);
}
