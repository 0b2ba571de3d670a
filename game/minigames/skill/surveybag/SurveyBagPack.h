#pragma once
// The survey bag's lock: SurveyBagPack judges its click wheels (WrapCode) and then its drag wheels
// (SurveyPackContent) against `code`, and when every wheel shows its digit applies the statuses of
// the SetStatusForm on its own object directly. It judges only after a click or a drag's end (a
// code already right at the start does not report), and again each time the code comes back right.
// A drag wheel (SurveyPackContent under a SurveyPackDragArea) follows the finger and, let go,
// snaps the symbol nearest its reading line onto it.

#include <vector>

#include "engine/input/EventHandlers.h"
#include "framework/media/lists/KeshWrapContent.h"
#include "framework/media/lists/KeshWrapDragArea.h"
#include "game/minigames/views/WrapCode.h"

namespace kesh::surveybag {

class SurveyPackContent;

class SurveyBagPack : public BaseObject {
    KESH_OBJECT(SurveyBagPack, BaseObject)
public:
    std::vector<Ptr<mgview::WrapCode>> codes;
    // The drag wheels; their digits follow the click wheels' in `code`.
    std::vector<Ptr<SurveyPackContent>> packs;
    std::vector<int> code;

    void OnStart() override;
    void OnDestroyed() override;

    void JudgeToWin();
    void GetPropItem();
    // The digits shown, click wheels first (-1 for a wheel that is gone).
    std::vector<int> Shown() const;
    int Reports() const { return reports_; }

private:
    int reports_ = 0;
};

class SurveyPackContent : public KeshWrapContent {
    KESH_OBJECT(SurveyPackContent, KeshWrapContent)
public:
    // The index of the symbol on the reading line.
    int code = 0;
    // The reading line (outside the moving view).
    Ptr<Transform> CenterPos;
    float lerpDistance = 0;
    Ptr<SurveyBagPack> control;
    Vector2 targetPos;

    // Finds the symbol nearest the reading line, snaps the view onto it and lets the bag judge.
    void InitCode();
    // A world point in the space the view moves in (its parent's), so a view offset there moves
    // the symbols by the same amount.
    Vector2 PositionToCanvansPosition(Vector3 world) const;
    void LerpToCenter();
};

class SurveyPackDragArea : public KeshWrapDragArea {
    KESH_OBJECT(SurveyPackDragArea, KeshWrapDragArea)
public:
    Ptr<SurveyPackContent> content;

    // Only the left button or the first finger starts a drag.
    void OnBeginDrag(PointerEventData& data) override;
    void OnDragEndHandle(Vector2 fingerPos) override;
};

}  // namespace kesh::surveybag
