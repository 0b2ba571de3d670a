/*
 * Runs a rotary telephone from finger to conversation. Releasing the dial reads the hole at the
 * reading point, hands its index to PhoneSG4Data as a digit and then asks for a check; a matching
 * number sets its status and, after a delay, starts the conversation of that phase. While the
 * conversation is busy, new digits and checks are refused. The dial has its own lock, held from
 * release until the run back ends. The phase, 0 to 2, picks the lines and the statuses in both
 * classes.
 */
#include "game/minigames/skill/sg4/PhoneSG4.h"

#include <utility>

#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::sg4 {

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A two-byte
// letter therefore counts once.
int Sg4CharCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts only where a character starts, so none is split. For a two-byte letter followed by "a" and
// a count of 1, the cut falls at byte 2 and the whole letter is returned.
std::string Sg4FirstChars(const std::string& text, int count) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

// Reveals `text` in `field` one character at a time over `seconds` of real time.
Routine Sg4Type(Ptr<Text> field, std::string text, float seconds) {
    const int n = Sg4CharCount(text);
    // Text without characters would divide by zero, so its step is 0.
    const float step = n > 0 && seconds > 0 ? seconds / static_cast<float>(n) : 0;
    // Runs from 0 to n inclusive: the first pass empties the field and the last shows the full
    // text. The field is tested on each pass, as it may go during a wait.
    for (int i = 0; i <= n; ++i) {
        if (!field) co_return;
        field->SetText(Sg4FirstChars(text, i));
        co_await WaitForSecondsRealtime{step};
    }
}

}  // namespace

// ---- the conversation ----

const std::vector<Dia>& PhoneSG4::Dialogs() const { return phase_ == 1 ? datas02 : phase_ == 2 ? datas03 : datas; }
const StatusParam& PhoneSG4::EndStatus() const { return phase_ == 1 ? targetSP02 : phase_ == 2 ? targetSP03 : targetSP; }

void PhoneSG4::StartDialog(int phase) {
    // busy_ is set before the start delay, so the telephone already refuses digits while the first
    // line is pending, and a second start is dropped.
    if (busy_) return;
    busy_ = true;
    index_ = 0;
    phase_ = phase;
    for (Text* t : {dt.get(), dt2.get()})
        if (t) t->SetText("");
    Invoke("PlayDialog", startDelay);
}

void PhoneSG4::PlayDialog() {
    // OnDisable clears busy_, so a call arriving after that starts nothing.
    if (busy_) lines_ = StartCoroutine(Lines());
}

Routine PhoneSG4::Lines() {
    while (index_ < static_cast<int>(Dialogs().size())) {
        const Dia line = Dialogs()[static_cast<size_t>(index_)];
        // A text id without a translation is shown as it stands.
        const std::string text = LocalizationManager::GetLocalization(line.id).value_or(line.id);
        const int speaker = line.tag == 1 ? 1 : 0;
        const int length = Sg4CharCount(text);
        // spoken_ is not reset between conversations, so each speaker's background fades in once
        // for the life of this object.
        const bool first = !spoken_[speaker];
        float wait = LineWait(length, first);
        if (first) {
            spoken_[speaker] = true;
            if (Image* bg = Bg(speaker)) {
                bg->raycastTarget = true;
                tweenlib::DOFade(bg, bgAlpha, fadeSeconds)->SetTarget(this);
            }
            co_await WaitForSeconds{fadeSeconds};
            // The fade is part of the line's time. A first line of 30 characters waits 4.84
            // seconds in all: 0.3 for the fade and 4.54 here, of which typing takes about 3.
            wait -= fadeSeconds;
        }
        Ptr<Text> field(Field(speaker));
        if (field) field->SetText("");
        // Advanced before the wait, so the hang-up test below sees the index of the next line.
        ++index_;
        // Typing runs on real time but the line wait does not, so the two can drift apart. An
        // unfinished typing is stopped here before the next line begins.
        StopCoroutine(typing_);
        typing_ = StartCoroutine(Sg4Type(field, text, TypingSeconds(length)));
        co_await WaitForSeconds{wait};
        if (index_ < static_cast<int>(Dialogs().size()) && HangUpBefore(phase_, index_) && !au_hangUp.empty())
            AudioSystem::PlayAudioWith(au_hangUp);
    }
    // Reached after the last line's wait, or at once for an empty list. busy_ is still true while
    // the status is set, and a conversation cut off by OnDisable never sets it.
    GameStatusExtension::SetStatus(EndStatus());
    busy_ = false;
}

void PhoneSG4::OnDisable() {
    StopAllCoroutines();
    CancelInvoke();
    busy_ = false;
}

// ---- the number ----

void PhoneSG4Data::ShowNumber(const Color& colour) {
    if (numGp) numGp->alpha = 1;
    if (numUi) {
        numUi->SetText(number_.Shown());
        numUi->color = colour;
    }
}

void PhoneSG4Data::HideNumber() {
    if (numGp) numGp->alpha = 0;
    if (numUi) numUi->SetText("");
}

void PhoneSG4Data::AddValue(int digit) {
    // The redraw keeps the present colour; the check that follows in OnEndDrag decides between
    // black and red.
    if (!number_.Add(digit, Talking())) return;
    ShowNumber(numUi ? numUi->color : Color{0, 0, 0, 1});
}

void PhoneSG4Data::CheckClear() {
    if (Talking()) return;
    const std::array<bool, 3> open{GameStatusExtension::TypeToBool(phaseSP01), GameStatusExtension::TypeToBool(phaseSP02),
                                   GameStatusExtension::TypeToBool(phaseSP03)};
    // Passes false because a running conversation has already returned above. Only numbers whose
    // phase status holds are open to a match.
    const PhoneNumber::Check check = number_.Test({keys, keys02, keys03}, open, false);
    if (check.phase >= 0) {
        phase_ = check.phase;
        GameStatusExtension::SetStatus(phase_ == 1 ? targetSP02 : phase_ == 2 ? targetSP03 : targetSP);
        Invoke("PlayDialog", dialogDelay);
        HideNumber();
    }
    // After a wrong number the stored digits are gone but the text is left, so the rejected number
    // stays readable in red. The next digit replaces it and the next check turns it black.
    if (numUi) numUi->color = check.red ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
}

void PhoneSG4Data::PlayDialog() {
    if (psgMgr) psgMgr->StartDialog(phase_);
    // Digits can still be dialled during the delay before this call and would show the number
    // again, so it is hidden once more.
    HideNumber();
}

// ---- the dial ----

bool PhoneSG4Drag::Accepts(const PointerEventData& e) {
    return e.button == InputButton::Left && VellicorGameManager::Controllable();
}

void PhoneSG4Drag::Start() {
    if (Canvas* canvas = GetComponentInParent<Canvas>()) {
        Canvas* root = canvas->rootCanvas();
        r0 = (root ? root : canvas)->scaleFactor();
    }
    // The reaches in DialRules are multiplied by this canvas scale, so the rules must be rebuilt
    // after r0 is known. Without a canvas r0 keeps its field value.
    rules_ = DialRules(r0);
    if (redT) redT->SetLocalScale({0, 0, 1});
}

Sg4Point PhoneSG4Drag::Centre() const {
    const Vector3 c = aroundAnchor ? aroundAnchor->position() : transform()->position();
    return {c.x, c.y};
}

std::vector<Sg4Point> PhoneSG4Drag::Holes() const {
    std::vector<Sg4Point> out;
    for (const Ptr<Transform>& t : numTs) {
        // A missing hole gets a far-off point instead of being left out, because the index in this
        // list is the digit.
        const Vector3 p = t ? t->position() : Vector3{1e9f, 1e9f, 0};
        out.push_back({p.x, p.y});
    }
    return out;
}

void PhoneSG4Drag::OnPointerDown(PointerEventData& e) {
    if (!Accepts(e) || busy_ || autoRotating_) return;
    const Sg4Point pointer{e.position.x, e.position.y}, centre = Centre();
    preDir_ = {pointer.x - centre.x, pointer.y - centre.y};
    const int hole = rules_.PressedHole(Holes(), pointer);
    dragged_ = hole >= 0 && hole < static_cast<int>(numTs.size()) ? numTs[static_cast<size_t>(hole)] : Ptr<Transform>();
    // Whether the dial will turn depends on the ring, not on a hit hole; PressedHole can name a
    // hole that was not touched.
    dragable_ = rules_.OnRing(pointer, centre);
    if (dragable_ && redT && dragged_) {
        redT->SetPosition(dragged_->position());
        redT->SetLocalScale({1, 1, 1});
    }
}

void PhoneSG4Drag::OnPointerUp(PointerEventData& e) {
    if (!Accepts(e)) return;
    if (redT) redT->SetLocalScale({0, 0, 1});
}

void PhoneSG4Drag::OnBeginDrag(PointerEventData& e) {
    if (!Accepts(e)) return;
    rules_.Begin(Sg4AngleOf({e.position.x, e.position.y}, Centre()));
    if (!au_tele.empty()) AudioSystem::PlayAudioWith(au_tele);
}

void PhoneSG4Drag::OnDrag(PointerEventData& e) {
    if (!Accepts(e) || busy_ || autoRotating_ || !dragable_) return;
    const Sg4Point pointer{e.position.x, e.position.y}, centre = Centre();
    const Sg4Point n{pointer.x - centre.x, pointer.y - centre.y}, o = preDir_;
    preDir_ = n;
    // Sign of the cross product of the new and old directions. With y up, going from (1, 0) to (0,
    // 1) gives 0 - 1 = -1, which is counter-clockwise; no movement gives 0 and counts as
    // clockwise.
    const bool counterClockwise = n.x * o.y - o.x * n.y < 0;
    bool atStop = false;
    if (dragged_ && boardT) {
        const Vector3 h = dragged_->position(), s = boardT->position();
        atStop = rules_.NearStop({h.x, h.y}, {s.x, s.y});
    }
    if (rules_.Drag(Sg4AngleOf(pointer, centre), counterClockwise, atStop)) SetDialAngle(rules_.CurAngle());
}

void PhoneSG4Drag::OnEndDrag(PointerEventData& e) {
    if (!Accepts(e) || busy_ || autoRotating_) return;
    // Blocks presses and drags until Rested clears both flags at the end of the run back.
    busy_ = autoRotating_ = true;
    const float z = rules_.Release();
    // Holes are read at their turned positions, so this must come before RunBack moves the dial.
    // If no hole is at the reading point, no digit is added, yet the check still runs.
    if (targetT) {
        const Vector3 at = targetT->position();
        if (std::optional<int> digit = rules_.HoleAt(Holes(), {at.x, at.y}))
            if (PhoneSG4Data* data = PhoneSG4Data::Instance()) data->AddValue(*digit);
    }
    if (PhoneSG4Data* data = PhoneSG4Data::Instance()) data->CheckClear();
    RunBack(DialRules::ReturnPlan(z), 0);
}

void PhoneSG4Drag::SetDialAngle(float z) {
    // Kept apart from the transform so that the tween can count up to 360 without it turning into
    // 0.
    angle_ = z;
    transform()->SetLocalEulerAngles({0, 0, z});
}

// Plays one leg and calls itself for the next on completion. An empty plan, from a dial barely
// turned, goes straight to Rested.
void PhoneSG4Drag::RunBack(std::vector<DialRules::ReturnLeg> legs, size_t at) {
    if (at >= legs.size()) {
        Rested();
        return;
    }
    const DialRules::ReturnLeg leg = legs[at];
    tweenlib::Tween* turn = tweenlib::Tweens::To<float>([this] { return angle_; }, [this](float v) { SetDialAngle(v); },
                                                        leg.to, leg.seconds);
    turn->SetEase(leg.easeIn ? tweenlib::Ease::InQuad : tweenlib::Ease::OutCubic);
    turn->SetTarget(this);
    turn->OnComplete([this, legs = std::move(legs), at] { RunBack(legs, at + 1); });
}

void PhoneSG4Drag::Rested() {
    // The last leg ends at 360, which is brought back to 0 for the next drag.
    SetDialAngle(0);
    busy_ = autoRotating_ = false;
}

}  // namespace kesh::sg4

KESH_TYPE(kesh::sg4::Dia) { KESH_FIELDS(kesh::sg4::Dia, id, tag); }

KESH_TYPE(kesh::sg4::PhoneSG4) {
    KESH_FIELDS(kesh::sg4::PhoneSG4, datas, datas02, datas03, targetSP, targetSP02, targetSP03, dt, dt2, newsBg, newsBg2,
                au_hangUp);
    // StartDialog passes this same name to Invoke as a string, so both must change together.
    t.Method("PlayDialog", &kesh::sg4::PhoneSG4::PlayDialog);
}

KESH_TYPE(kesh::sg4::PhoneSG4Data) {
    KESH_FIELDS(kesh::sg4::PhoneSG4Data, keys, keys02, keys03, targetSP, targetSP02, targetSP03, psgMgr, phaseSP01, phaseSP02,
                phaseSP03, numGp, numUi);
    t.Method("PlayDialog", &kesh::sg4::PhoneSG4Data::PlayDialog);
}

KESH_TYPE(kesh::sg4::PhoneSG4Drag) { KESH_FIELDS(kesh::sg4::PhoneSG4Drag, aroundAnchor, numTs, boardT, targetT, redT, au_tele, r0); }
