/*
 * Shows and hides quiz questions by fading their texts, with the cover blocking clicks in between.
 * Hide raises the cover and ShowTargetDialog lowers it, each using the question text's tween as
 * the signal for the whole group. ChangeQuestion chains the two through Hide's follow-up, and
 * callers elsewhere pass their own follow-up to continue a longer sequence.
 */
#include "game/minigames/skill/gb9/QuestionManagerGB9.h"

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

std::vector<Text*> QuestionText::All() const {
    std::vector<Text*> out;
    for (const Ptr<Text>* text : {&questionText1, &answer1_1, &answer1_2, &answer1_3})
        if (*text) out.push_back(text->get());
    return out;
}

// With 3 questions, moving on from index 2 asks for 3 and stores 0.
void QuestionManagerGB9::CurQuestionIndex(int value) { _curQuestionIndex = Gb9Wrap(value, static_cast<int>(questionTexts.size())); }

const QuestionText* QuestionManagerGB9::At(int index) const {
    int at = Gb9Bounded(index, static_cast<int>(questionTexts.size()));
    return at < 0 ? nullptr : &questionTexts[static_cast<size_t>(at)];
}

void QuestionManagerGB9::ShowTargetDialog(int index) {
    const QuestionText* q = At(index);
    if (!q || !q->questionText1) return;
    if (Transform* parent = q->questionText1->transform()->parent()) parent->gameObject()->SetActive(true);
    for (Text* text : q->All()) {
        text->gameObject()->SetActive(true);
        // Clear black, not just zero alpha: this also removes the red a wrong answer left on its
        // text.
        text->color = Color{0, 0, 0, 0};
        auto* tween = tweenlib::DOFade(text, 1.f, showTime);
        tween->SetTarget(this);
        // One tween carries the completion, so the cover is lifted once rather than once per text.
        if (text == q->questionText1.get()) {
            tween->OnComplete([self = Ptr<QuestionManagerGB9>(this)] {
                if (self) self->Cover(false);
            });
        }
    }
}

void QuestionManagerGB9::Hide(int index, std::function<void()> then) {
    Cover(true);
    const QuestionText* q = At(index);
    // A missing question still runs the follow-up, at once, so the caller's sequence goes on.
    if (!q || !q->questionText1) {
        if (then) then();
        return;
    }
    // The texts are kept as Ptr and tested again at the end of the fade, because one may be gone
    // by then.
    std::vector<Ptr<Text>> texts;
    for (Text* text : q->All()) texts.emplace_back(text);
    for (Text* text : q->All()) {
        auto* tween = tweenlib::DOFade(text, 0.f, fadeTime);
        tween->SetTarget(this);
        if (text != q->questionText1.get()) continue;
        // The question's fade ends the hide (the four run together).
        tween->OnComplete([self = Ptr<QuestionManagerGB9>(this), texts, then] {
            // The quiz is checked before the follow-up, so nothing continues on behalf of a
            // destroyed one.
            if (!self) return;
            for (const Ptr<Text>& t : texts)
                if (t) t->gameObject()->SetActive(false);
            if (then) then();
        });
    }
}

void QuestionManagerGB9::ChangeQuestion() {
    // The index moves after the old texts are hidden, so Hide and ShowCurDialog work on different
    // questions unless the list holds just one.
    Hide(_curQuestionIndex, [self = Ptr<QuestionManagerGB9>(this)] {
        if (!self) return;
        self->CurQuestionIndex(self->_curQuestionIndex + 1);
        self->ShowCurDialog();
    });
}

void QuestionManagerGB9::Cover(bool on) {
    if (cover) cover->SetActive(on);
}

void QuestionManagerGB9::OnDestroyed() {
    tweenlib::Tweens::Kill(this);
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::QuestionText) {
    KESH_FIELDS(kesh::gb9::QuestionText, questionText1, answer1_1, answer1_2, answer1_3);
}

KESH_TYPE(kesh::gb9::QuestionManagerGB9) {
    using T = kesh::gb9::QuestionManagerGB9;
    KESH_FIELDS(T, questionTexts, _curQuestionIndex, fadeTime, showTime, canClick, cover);
    t.Method("ShowCurDialog", &T::ShowCurDialog).Method("ChangeQuestion", &T::ChangeQuestion);
}
