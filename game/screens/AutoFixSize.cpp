/*
 * Fits text boxes, placed objects and scene borders to the text length, the language and the
 * canvas size. AutoFixSize works by repeated layout passes, measuring after each one before it
 * decides on the next; the other components compute a place or size once and write it.
 */
#include "game/screens/AutoFixSize.h"

#include <cmath>

#include "framework/core/app/KeshManager.h"
#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

using FitMode = ContentSizeFitter::FitMode;

namespace {

// The width is laid out first because the height of wrapped text depends on it.
void Layout(ContentSizeFitter* fitter) {
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
}

}  // namespace

RectTransform* AutoFixSize::Rect() {
    if (!rect && tmp) rect = Ptr<RectTransform>(tmp->rectTransform());
    return rect.get();
}

void AutoFixSize::Awake() {
    if (fitter) fitter->verticalFit = FitMode::PreferredSize;
}

void AutoFixSize::FixSize() {
    RectTransform* box = Rect();
    if (!fitter || !box) return;
    // Set again on each call, since an earlier long text may have left it Unconstrained. This pass
    // measures the text unwrapped: with an originWidth of 300, a 200 wide text stops here and a
    // 500 wide one goes on to wrap at 300.
    fitter->horizontalFit = FitMode::PreferredSize;
    Layout(fitter.get());
    if (box->rect().width <= originWidth) return;
    // The fitter must let go of the width first, or the next layout would overwrite the value set
    // below.
    fitter->horizontalFit = FitMode::Unconstrained;
    box->sizeDelta = {originWidth, box->sizeDelta.y};
    Layout(fitter.get());
    if (box->rect().height <= maxHeight) return;
    box->sizeDelta = {maxWidth, maxHeight};
    Layout(fitter.get());
}

void FixSizeForMoblie::Fix() {
    // Without a RectTransform the cast gives null, and the local position is used even when
    // useAnchoredPos is set.
    auto* r = dynamic_cast<RectTransform*>(transform());
    if (useAnchoredPos && r)
        r->anchoredPosition = {pos.x, pos.y};
    else
        transform()->SetLocalPosition(pos);
    transform()->SetLocalScale(scale);
}

void LanguagePosSize::Awake() {
    LanguageId language = LocalizationManager::CurrentLanguage();
    // Traditional Chinese uses the Chinese entry, so its placement has to be listed under Chinese.
    if (language == LanguageId::ChineseTraditional) language = LanguageId::Chinese;
    auto* r = dynamic_cast<RectTransform*>(transform());
    if (!r) return;
    for (const LPSData& entry : data) {
        // The first entry for the language wins; with no entry the authored place and size stay.
        if (entry.language != language) continue;
        r->anchoredPosition = entry.pos;
        r->sizeDelta = entry.size;
        return;
    }
}

void GameBorderCtrl::UpdateBg() {
    KeshManager* root = KeshManager::Current();
    Canvas* canvas = root ? root->RootCanvas() : nullptr;
    RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    if (!canvasRect) return;
    const Vector2 size = canvasRect->rect().size();
    // In world units: a canvas 2360 high with yPos 10.8 gives 200 * 0.5 / 100 + 10.8 - 10.8, a
    // band of 1.
    const float band = std::fabs(size.y - designHeight) * 0.5f / unitsPerWorld + designHeight / 2 / unitsPerWorld - yPos;
    const float side = std::fabs(size.x - designWidth) * 0.5f / unitsPerWorld + designWidth / 2 / unitsPerWorld - xPos;
    for (const Ptr<SpriteRenderer>& border : {top, down})
        if (border) border->size = {designWidth / unitsPerWorld, band};
    for (const Ptr<SpriteRenderer>& border : {right, left})
        if (border) border->size = {side, designHeight / unitsPerWorld};
}

}  // namespace kesh

KESH_TYPE(kesh::AutoFixSize) {
    KESH_FIELDS(kesh::AutoFixSize, tmp, fitter, rect, originWidth, maxWidth, maxHeight);
    t.Method("FixSize", &kesh::AutoFixSize::FixSize);
}
KESH_TYPE(kesh::FixScaleForMobile) { KESH_FIELDS(kesh::FixScaleForMobile, scale); }
KESH_TYPE(kesh::FixSizeForMoblie) {
    KESH_FIELDS(kesh::FixSizeForMoblie, pos, scale, useAnchoredPos);
    t.Method("Test", &kesh::FixSizeForMoblie::Test);
}
KESH_TYPE(kesh::LPSData) { KESH_FIELDS(kesh::LPSData, language, pos, size); }
KESH_TYPE(kesh::LanguagePosSize) { KESH_FIELDS(kesh::LanguagePosSize, data); }
KESH_TYPE(kesh::GameBorderCtrl) { KESH_FIELDS(kesh::GameBorderCtrl, xPos, yPos, top, down, right, left); }
