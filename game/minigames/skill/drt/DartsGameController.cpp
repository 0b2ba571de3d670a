/*
 * Takes each dart from click to judgement. The throw click sets the lock and freezes the power
 * bar, the end of the dart's tween calls OnDartLanded, and the rules' outcome decides what
 * follows: the lock opens after the fade, or the round is reset. The lock and the rules' solved
 * state together block input, so a solved game stays closed even once the lock is cleared. The
 * rules hold the score and the current dart; this class only shows them and moves the pieces.
 */
#include "game/minigames/skill/drt/DartsGameController.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::drt {

bool DartsGameController::Accepts(const PointerEventData& data) {
    if (!VellicorGameManager::Controllable() || data.button != InputButton::Left) return false;
    return data.pointerId == -1 || data.pointerId == 0;
}

Dart* DartsGameController::DartAt(int index) const { return dartTargetPanel ? dartTargetPanel->DartAt(index) : nullptr; }

void DartsGameController::OnStart() {
    BaseMiniGame::OnStart();
    // Landing points are measured in this frame; with none, LandingPoint reports a point off the
    // target and no dart can score.
    if (!targetArea && center) targetArea = Ptr<RectTransform>(dynamic_cast<RectTransform*>(center->transform()->parent()));
    std::vector<std::vector<DrtField>> rings;
    for (const auto* ring : {&round1, &round2, &round3}) {
        auto& fields = rings.emplace_back();
        for (const auto& field : *ring) {
            auto* rect = field ? dynamic_cast<RectTransform*>(field->transform()) : nullptr;
            // A skipped entry leaves no gap in the rules' ring, so a rules index counts kept
            // fields only. ShowNumbers steps over null entries in the same way to stay in line.
            if (!rect) continue;
            fields.push_back({rect->anchoredPosition.x, rect->anchoredPosition.y, field->targetColor});
        }
    }
    // Building the rules also draws the first round, so this comes before the numbers and the
    // board are shown.
    rules_ = DrtRules(center ? center->targetColor : DrtColor::Red, rings, static_cast<uint32_t>(seed), targetRange);
    ShowNumbers();
    if (dartGamePanel) {
        dartGamePanel->ShowRound(rules_);
        dartGamePanel->LightLevel(0);
    }
    if (powerSlider) powerSlider->Play();
    if (dartTargetPanel) {
        for (int i = 0; i < DrtRules::dartsPerRound; ++i) {
            Dart* dart = DartAt(i);
            if (!dart) continue;
            if (!dart->dartTweenBezier) dart->dartTweenBezier = Ptr<TweenBezier>(dart->GetComponent<TweenBezier>());
            // The callback carries the dart's own index, which lets OnDartLanded tell the dart in
            // hand from the others.
            if (dart->dartTweenBezier)
                dart->dartTweenBezier->AddOnFinished(TweenCallback(this, "landed" + std::to_string(i), [this, i] { OnDartLanded(i); }));
            dart->DragLock = i != 0;
        }
    }
}

void DartsGameController::ShowNumbers() {
    if (center) center->SetPoint(rules_.NumberOf({0, 0}));
    int k = 1;
    for (const auto* ring : {&round1, &round2, &round3}) {
        int index = 0;
        for (const auto& field : *ring) {
            if (!field) continue;
            // Fields past the rules' twenty show nothing to score.
            bool kept = index < static_cast<int>(rules_.Ring(k).size());
            field->SetPoint(kept ? rules_.NumberOf({k, index}) : 0);
            ++index;
        }
        ++k;
    }
}

// The fallback point lies far beyond the outermost ring radius of 465, so FieldAt finds no field
// there and the throw scores 0.
Vector2 DartsGameController::LandingPoint(Dart* dart) {
    if (!dart || !dart->endPos || !targetArea) return {1e6f, 1e6f};
    Vector3 q = targetArea->InverseTransformPoint(dart->endPos->position());
    return {q.x, q.y};
}

// Inverts a linear blend: endPos2 stands for power fraction 0 and endPos1 for 1. With x1 = 300, x2
// = 100 and the mark at 250 the marker goes to (250 - 100) / (300 - 100) = 0.75 of the bar. A mark
// outside the two ends gives a fraction outside 0 to 1.
void DartsGameController::SetCorrectPowerPos() {
    Dart* dart = DartAt(rules_.CurrentDart());
    if (!dart || !dart->endPos1 || !dart->endPos2 || !powerSlider || !dartTargetPanel || !dartTargetPanel->frontSight) return;
    float mark = dartTargetPanel->frontSight->position().x;
    float x1 = dart->endPos1->position().x, x2 = dart->endPos2->position().x;
    // Equal ends would divide by zero.
    if (x1 == x2) return;
    powerSlider->ShowCorrect((mark - x2) / (x1 - x2));
}

void DartsGameController::ClickThrowDart() {
    if (Busy()) return;
    Dart* dart = DartAt(rules_.CurrentDart());
    if (!dart) return;
    // Set only once a dart is known to exist: it is the landing that leads to the lock's release,
    // and without a dart none would come.
    lock_ = true;
    if (powerSlider) {
        // Paused before the value is read, so the bar stays at the power thrown. Without a bar the
        // last power is kept.
        powerSlider->Pause();
        power = powerSlider->Value();
    }
    Debug::Log("darts: dart " + std::to_string(rules_.CurrentDart()) + " thrown at power " + std::to_string(power) +
               (powerSlider ? " (bar phase " + std::to_string(powerSlider->Phase()) + ")" : std::string()));
    dart->Throw(power);
}

// Runs after the rules have scored the throw, so the current dart is already the next one; after
// the third it has wrapped round to dart 0.
void DartsGameController::PlaySliderTween() {
    if (powerSlider) {
        powerSlider->Play();
        powerSlider->HideCorrect();
    }
    if (!dartTargetPanel) return;
    dartTargetPanel->HideSight();
    if (dartTargetPanel->ReadyPos) {
        Vector2 ready = dartTargetPanel->ReadyPos->anchoredPosition;
        dartTargetPanel->LineTo(ready.y);
        if (Dart* next = DartAt(rules_.CurrentDart())) next->MoveHolderTo(ready, readySeconds);
    }
}

void DartsGameController::OnDartLanded(int index) {
    Dart* dart = DartAt(index);
    // The rules move on to the next dart when they score, so a repeated finish from the same dart
    // is dropped here and cannot score twice.
    if (!dart || index != rules_.CurrentDart()) return;
    dart->isPlayTween = false;
    Vector2 q = LandingPoint(dart);
    // From here on CurrentDart names the next dart and Level counts a round just won; the dart
    // that landed is known only by index.
    DrtOutcome outcome = rules_.Throw(q.x, q.y);
    Debug::Log("darts: dart " + std::to_string(index) + " scored " + std::to_string(rules_.Point(index)) + ", total " +
               std::to_string(rules_.Total()) + " of " + std::to_string(rules_.Target()));
    if (dartGamePanel) dartGamePanel->ShowTotal(rules_.Total());
    PlaySliderTween();
    const bool third = index == DrtRules::dartsPerRound - 1;
    // After the third dart the drag locks are left to ResetPointAndPos, which frees dart 0 and
    // locks the others.
    if (!third) {
        if (Dart* next = DartAt(rules_.CurrentDart())) next->DragLock = false;
    }
    if (dartGamePanel) dartGamePanel->LightLevel(rules_.Level());
    switch (outcome) {
        case DrtOutcome::Lost: ResetPointAndPos(); return;
        case DrtOutcome::Continue:
            dart->FadeTo(0.5f, fadeSeconds);
            // The lock holds until the fade is over, so the next throw cannot start before then.
            Invoke("ResetLock", fadeSeconds);
            return;
        // The lock stays set through the delay, so no dart can be thrown into a round that is
        // already won.
        case DrtOutcome::Won: Invoke("ResetPointAndPos", resetDelay); return;
        case DrtOutcome::Solved:
            Unlock();
            // A game solved with an earlier dart skips the reset, and its darts are not returned.
            if (third) Invoke("ResetPointAndPos", resetDelay);
            return;
    }
}

void DartsGameController::ResetPointAndPos() {
    // A solved game keeps its final points and numbers; the darts still go back below, but nothing
    // new is drawn or shown.
    if (!rules_.Solved()) rules_.Reset();
    lock_ = false;
    for (int i = 0; i < DrtRules::dartsPerRound; ++i) {
        if (Dart* dart = DartAt(i)) {
            dart->Return();
            dart->DragLock = i != 0;
        }
    }
    if (dartTargetPanel && dartTargetPanel->ReadyPos) dartTargetPanel->LineTo(dartTargetPanel->ReadyPos->anchoredPosition.y);
    if (rules_.Solved()) return;
    ShowNumbers();
    if (dartGamePanel) dartGamePanel->ShowRound(rules_);
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::DartsGameController) {
    using T = kesh::drt::DartsGameController;
    KESH_FIELDS(T, seed, targetRange, center, round1, round2, round3, targetArea, powerSlider, dartTargetPanel, dartGamePanel);
    // The Invoke calls above pass ResetLock and ResetPointAndPos as strings, so these names and
    // those calls must change together.
    t.Method("ClickThrowDart", &T::ClickThrowDart);
    t.Method("ResetLock", &T::ResetLock);
    t.Method("ResetPointAndPos", &T::ResetPointAndPos);
}
