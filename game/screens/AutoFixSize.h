#pragma once
// Placements applied by the content: AutoFixSize (a text box that grows to one line up to a width
// cap, then wraps, and takes a fixed box when still too high), FixScaleForMobile and
// FixSizeForMoblie (a fixed scale and place set when the object starts), LanguagePosSize (a place
// and size per language, set when the object wakes) and GameBorderCtrl (the four scene borders
// that fill the space outside the 3780 x 2160 design area).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LanguageId.h"

namespace kesh {

class AutoFixSize : public MonoBehaviour {
    KESH_OBJECT(AutoFixSize, MonoBehaviour)
public:
    Ptr<TextMeshLabelUI> tmp;
    Ptr<ContentSizeFitter> fitter;
    // The text's rectangle; the one on the text's object when unset.
    Ptr<RectTransform> rect;
    float originWidth = 0;
    float maxWidth = 0, maxHeight = 0;

    void Awake() override;
    void FixSize();

private:
    RectTransform* Rect();
};

class FixScaleForMobile : public MonoBehaviour {
    KESH_OBJECT(FixScaleForMobile, MonoBehaviour)
public:
    Vector3 scale{1, 1, 1};

    void Start() override { transform()->SetLocalScale(scale); }
};

class FixSizeForMoblie : public MonoBehaviour {
    KESH_OBJECT(FixSizeForMoblie, MonoBehaviour)
public:
    Vector3 pos;
    Vector3 scale{1, 1, 1};
    bool useAnchoredPos = false;

    void Start() override { Fix(); }
    void Test() { Fix(); }
    void Fix();
};

class LPSData : public Record {
    KESH_OBJECT(LPSData, Record)
public:
    LanguageId language = LanguageId::English;
    Vector2 pos;
    Vector2 size;
};

class LanguagePosSize : public MonoBehaviour {
    KESH_OBJECT(LanguagePosSize, MonoBehaviour)
public:
    std::vector<LPSData> data;

    void Awake() override;
};

class GameBorderCtrl : public MonoBehaviour {
    KESH_OBJECT(GameBorderCtrl, MonoBehaviour)
public:
    // The design area in canvas units, and canvas units to a world unit.
    static constexpr float designWidth = 3780, designHeight = 2160, unitsPerWorld = 100;

    float xPos = 18.9f;
    float yPos = 10.8f;
    Ptr<SpriteRenderer> top, down, right, left;

    void Start() override { UpdateBg(); }
    void UpdateBg();
};

}  // namespace kesh
