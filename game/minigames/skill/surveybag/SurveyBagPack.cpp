/*
 * Gathers the digits shown by the click and drag wheels and applies the form's statuses when they
 * fit the code. A click wheel reaches JudgeToWin through its onClick listener; a drag wheel gets
 * there from OnDragEndHandle by way of InitCode, which first sets its digit and snaps the view.
 */
#include "game/minigames/skill/surveybag/SurveyBagPack.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/minigames/skill/surveybag/SurveyBagRules.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::surveybag {

namespace {
// Adding and removing both build their delegate here, so the owner and the name agree between the
// two.
Delegate<void()> BagJudgeHandler(SurveyBagPack* bag) {
    return Delegate<void()>(bag, "surveyBagJudge", [bag] { bag->JudgeToWin(); });
}
}  // namespace

void SurveyBagPack::OnStart() {
    BaseObject::OnStart();
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.AddListener(BagJudgeHandler(this));
}

void SurveyBagPack::OnDestroyed() {
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.RemoveListener(BagJudgeHandler(this));
    BaseObject::OnDestroyed();
}

std::vector<int> SurveyBagPack::Shown() const {
    std::vector<int> shown;
    // A missing wheel keeps its place as -1, so the digits after it stay on their own code
    // positions: with three click wheels the first drag wheel is at index 3 even if one of the
    // three is gone.
    for (const Ptr<mgview::WrapCode>& wheel : codes) shown.push_back(wheel ? wheel->code : -1);
    for (const Ptr<SurveyPackContent>& pack : packs) shown.push_back(pack ? pack->code : -1);
    return shown;
}

void SurveyBagPack::JudgeToWin() {
    if (BagCodeRight(Shown(), code)) GetPropItem();
}

void SurveyBagPack::GetPropItem() {
    // Counts the call even when the object has no SetStatusForm.
    ++reports_;
    if (SetStatusForm* form = GetComponent<SetStatusForm>())
        for (const StatusParam& param : form->statusParam) GameStatusExtension::SetStatus(param);
}

// ---- drag wheel -------------------------------------------------------------------------------

Vector2 SurveyPackContent::PositionToCanvansPosition(Vector3 world) const {
    Transform* space = mWrapView ? mWrapView->transform()->parent() : nullptr;
    Vector3 local = space ? space->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

void SurveyPackContent::InitCode() {
    if (!mWrapView || !CenterPos || mChildren.empty()) return;
    std::vector<BagPoint> symbols;
    for (const Ptr<Transform>& child : mChildren) {
        // A missing child keeps its index, so the later symbols' indices still serve as codes, and
        // it stands too far off to beat a real one.
        Vector2 p = child ? PositionToCanvansPosition(child->position()) : Vector2{1e9f, 1e9f};
        symbols.push_back({p.x, p.y});
    }
    Vector2 centre = PositionToCanvansPosition(CenterPos->position());
    BagSnap snap = NearestSymbol(symbols, {centre.x, centre.y});
    if (snap.code < 0) return;
    code = snap.code;
    lerpDistance = snap.lerpDistance;
    Debug::Log("SurveyPackContent: symbol " + std::to_string(code) + " at " + std::to_string(symbols[static_cast<size_t>(code)].y) +
                   ", line at " + std::to_string(centre.y),
               this);
    Vector3 at = mWrapView->LocalPosition();
    // A symbol at 130 over a line at 100 gives lerpDistance 30, so a view at y 50 goes to 20 and
    // takes the symbol down to 100. Only y is corrected; x stays as it was.
    targetPos = {at.x, at.y - lerpDistance};
    LerpToCenter();
    // Comes last, because the bag reads `code` from this wheel while judging.
    if (control) control->JudgeToWin();
}

void SurveyPackContent::LerpToCenter() {
    if (!mWrapView) return;
    Vector3 at = mWrapView->LocalPosition();
    mWrapView->LocalPosition({targetPos.x, targetPos.y, at.z});
}

void SurveyPackDragArea::OnBeginDrag(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left) return;
    KeshWrapDragArea::OnBeginDrag(data);
}

void SurveyPackDragArea::OnDragEndHandle(Vector2 fingerPos) {
    // The base ends the drag first, so the snap is measured from where that leaves the view.
    KeshWrapDragArea::OnDragEndHandle(fingerPos);
    if (content) content->InitCode();
}

}  // namespace kesh::surveybag

KESH_TYPE(kesh::surveybag::SurveyBagPack) {
    KESH_FIELDS(kesh::surveybag::SurveyBagPack, codes, packs, code);
    t.Method("JudgeToWin", &kesh::surveybag::SurveyBagPack::JudgeToWin).Method("GetPropItem", &kesh::surveybag::SurveyBagPack::GetPropItem);
}
KESH_TYPE(kesh::surveybag::SurveyPackContent) {
    KESH_FIELDS(kesh::surveybag::SurveyPackContent, code, CenterPos, lerpDistance, control, targetPos);
    t.Method("InitCode", &kesh::surveybag::SurveyPackContent::InitCode).Method("LerpToCenter", &kesh::surveybag::SurveyPackContent::LerpToCenter);
}
KESH_TYPE(kesh::surveybag::SurveyPackDragArea) { KESH_FIELDS(kesh::surveybag::SurveyPackDragArea, content); }
