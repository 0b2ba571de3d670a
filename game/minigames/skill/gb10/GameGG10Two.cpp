/*
 * Reacts to knob clicks passed on by KnobGG10: steps the knob, redraws both products, then
 * compares the knobs with their marks. A full match raises the cover and leaves the rest to a
 * delayed OnClear.
 */
#include "game/minigames/skill/gb10/GameGG10Two.h"

#include <string>

#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"
#include "game/minigames/skill/gb10/KnobGG10.h"

namespace kesh::gb10 {

namespace {
void Gb10ShowDigits(int value, const Ptr<Text>& hundreds, const Ptr<Text>& tens, const Ptr<Text>& units) {
    auto d = Gb10Oven::Digits(value);
    if (hundreds) hundreds->SetText(std::to_string(d[0]));
    if (tens) tens->SetText(std::to_string(d[1]));
    if (units) units->SetText(std::to_string(d[2]));
}
}  // namespace

void GameGG10Two::OnStart() {
    BaseObject::OnStart();
    Show();
}

void GameGG10Two::Show() {
    // A missing knob counts as 0, which makes its whole product 0.
    auto value = [this](size_t k) { return k < knobList.size() && knobList[k] ? knobList[k]->Value() : 0; };
    Gb10ShowDigits(value(0) * value(1), num_a1, num_a2, num_a3);
    Gb10ShowDigits(value(2) * value(3), num_b1, num_b2, num_b3);
}

void GameGG10Two::OnKnob(KnobGG10* knob) {
    if (!knob || CoverShown()) return;
    knob->Step();
    Show();
    // An empty list must not pass as solved, as the loop alone would let it.
    bool right = !knobList.empty();
    for (const auto& k : knobList)
        if (!k || k->counter != k->correctMark) right = false;
    if (!right) {
        if (!isTipShowed && tipGroup) tipGroup->alpha = 1;
        isTipShowed = true;
        return;
    }
    // The cover also locks the knobs, since OnKnob returns while it is shown.
    if (_cover) _cover->SetActive(true);
    if (tipGroup) tipGroup->alpha = 0;
    // With ovenSeconds at 1 the stage ends after 1.5 s.
    Invoke("OnClear", ovenSeconds + 0.5f);
}

void GameGG10Two::OnClear() {
    if (statusCtrl) statusCtrl->OnNext("cream");
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10Two) {
    using T = kesh::gb10::GameGG10Two;
    KESH_FIELDS(T, statusCtrl, _cover, tipGroup, num_a1, num_a2, num_a3, num_b1, num_b2, num_b3, knobList, ovenSeconds);
    // Registered because Invoke finds the method by its name.
    t.Method("OnClear", &T::OnClear);
}
