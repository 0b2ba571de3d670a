/*
 * Drives the greeting and the question bubble as a mix of two kinds of steps: animation
 * completions, which start the next step when a bubble has opened or closed, and Invoke timers
 * counted from ShowDiaLog. Init must come first, since the plays go through the handles it makes.
 * The sequence ends by handing over to the quiz, which shows its question once the third bubble is
 * open.
 */
#include "game/minigames/skill/gb9/DialogControlGB9.h"

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gb9/Gb9Anim.h"

namespace kesh::gb9 {

std::string DialogControlGB9::Name(Dialog d) const { return Gb9Name(names, static_cast<int>(d)); }

// Bubbles are numbered from 1, the array from 0: Bubble(3) reads bubbles_[2], while 0 or 4 gives
// null, which Gb9Play ignores.
SpineEntity* DialogControlGB9::Bubble(int which) const { return which >= 1 && which <= 3 ? bubbles_[which - 1].get() : nullptr; }

// SceneControlGB9 calls this from its OnAwake, so the handles exist when OnStart plays Hide on
// them.
void DialogControlGB9::Init() {
    tree_ = Gb9Handle(tree.get());
    bubbles_[0] = Gb9Handle(dialog1.get());
    bubbles_[1] = Gb9Handle(dialog2.get());
    bubbles_[2] = Gb9Handle(dialog3.get());
}

void DialogControlGB9::OnStart() {
    BaseObject::OnStart();
    for (const Ptr<Transform>* bubble : {&dialog1, &dialog2, &dialog3})
        if (*bubble) (*bubble)->gameObject()->SetActive(true);
    PlayAnim(Dialog::Hide);
}

void DialogControlGB9::PlayAnim(Dialog d) {
    for (int i = 1; i <= 3; ++i) Gb9Play(Bubble(i), this, Name(d), false);
}

void DialogControlGB9::ChangeState(Dialog d) {
    if (d != Dialog::DownShow) {
        PlayAnim(d);
        return;
    }
    for (int i = 1; i <= 3; ++i) Gb9PlayThenLoop(Bubble(i), this, Name(d), Name(Dialog::Loop));
}

void DialogControlGB9::TriggerTreeTalk() {
    Debug::Log("TriggerTreeTalk");
    Gb9PlayThenLoop(tree_.get(), this, talk, idle);
}

namespace {
// Alpha is zeroed and the rest of the colour kept, so a text left opaque or half faded still
// starts from clear.
void Gb9FadeIn(Text* text, float seconds, const Object* owner) {
    if (!text) return;
    text->gameObject()->SetActive(true);
    Color c = text->color;
    c.a = 0;
    text->color = c;
    tweenlib::DOFade(text, 1.f, seconds)->SetTarget(owner);
}
}  // namespace

// Two clocks run here. The first line and the pair's reply wait for the bubble's opening
// animation, while SecondLine (3.5 s) and AskQuestion (6 s) count from this call, however long
// that animation takes.
void DialogControlGB9::ShowDiaLog() {
    Gb9Play(Bubble(2), this, Name(Dialog::DownShow), false, [this] {
        Gb9FadeIn(diaText1.get(), lineFade, this);
        Invoke("PairSpeak", pairDelay);
    });
    Invoke("SecondLine", secondLineAt);
    Invoke("AskQuestion", questionAt);
}

void DialogControlGB9::PairSpeak() {
    Gb9Play(Bubble(1), this, Name(Dialog::DownShow), false, [this] { Invoke("PairHide", pairHold); });
}

void DialogControlGB9::PairHide() { Gb9Play(Bubble(1), this, Name(Dialog::UpHide), false); }

void DialogControlGB9::SecondLine() {
    if (!diaText1) return;
    auto* out = tweenlib::DOFade(diaText1.get(), 0.f, swapFade);
    out->SetTarget(this);
    // The lines swap one after the other: 0.2 s out, then 0.2 s in, so the second line is fully
    // visible about 3.9 s into the greeting.
    out->OnComplete([self = Ptr<DialogControlGB9>(this)] {
        if (!self) return;
        if (self->diaText1) self->diaText1->gameObject()->SetActive(false);
        Gb9FadeIn(self->diaText2.get(), swapFade, self.get());
    });
}

void DialogControlGB9::AskQuestion() {
    if (diaText2) tweenlib::DOFade(diaText2.get(), 0.f, swapFade)->SetTarget(this);
    // The question bubble waits for the tree's bubble to finish closing, so the two do not
    // overlap.
    Gb9Play(Bubble(2), this, Name(Dialog::UpHide), false, [this] { ShowQuestionDialog(); });
}

void DialogControlGB9::ShowQuestionDialog() {
    Gb9Play(Bubble(3), this, Name(Dialog::DownShow), false, [this] {
        if (questionManager) questionManager->ShowCurDialog();
    });
}

void DialogControlGB9::HideQuestionDialog(std::function<void()> then) {
    Gb9Play(Bubble(3), this, Name(Dialog::UpHide), false, std::move(then));
}

void DialogControlGB9::OnDestroyed() {
    tweenlib::Tweens::Kill(this);
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::DialogControlGB9) {
    using T = kesh::gb9::DialogControlGB9;
    KESH_FIELDS(T, tree, dialog1, dialog2, dialog3, talk, idle, names, diaText1, diaText2, questionManager, rule);
    // The steps passed to Invoke by name are registered here under the same names; renaming one
    // means changing both places.
    t.Method("PairSpeak", &T::PairSpeak)
        .Method("PairHide", &T::PairHide)
        .Method("SecondLine", &T::SecondLine)
        .Method("AskQuestion", &T::AskQuestion)
        .Method("ShowDiaLog", &T::ShowDiaLog)
        .Method("ShowQuestionDialog", &T::ShowQuestionDialog)
        .Method("TriggerTreeTalk", &T::TriggerTreeTalk);
}
