/*
 * Holds the scene references and the tuning values that the click handlers read. Shake, punch and
 * Bezier settings are grouped into records, with a separate instance for each button, so tuning
 * one effect leaves the others alone.
 */
#pragma once
// TweenTest: the tween test bench. Its ten buttons start the tween engine's moves, scale and
// colour value tweens, shakes, punches and Bezier paths on the bench's sample objects.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"
#include "framework/tween/KeshTweenMath.h"

namespace kesh {

class TweenTest : public MonoBehaviour {
    KESH_OBJECT(TweenTest, MonoBehaviour)
public:
    class ShakeParam : public Record {
        KESH_OBJECT(ShakeParam, Record)
    public:
        Vector3 strength{1, 1, 1};
        float duration = 1;
        int vibrato = 10;
        float randomness = 90;
    };
    class PunchParam : public Record {
        KESH_OBJECT(PunchParam, Record)
    public:
        Vector3 direction;
        float duration = 1;
        int vibrato = 10;
        float elasticity = 1;
    };
    // The object to move, the four points of its path, and the timing. The two middle anchors are
    // passed between the start and the end, in that order.
    class BezierParam : public Record {
        KESH_OBJECT(BezierParam, Record)
    public:
        Ptr<Transform> target;
        Ptr<Transform> startAnchor;
        Ptr<Transform> middle1Anchor;
        Ptr<Transform> middle2Anchor;
        Ptr<Transform> endAnchor;
        // Starts at 0, unlike the 1 of the shake and punch records, and IsComplete does not look
        // at it, so set it together with the references.
        float duration = 0;
        EaseMethod easeMethod = EaseMethod::linear;
        // True only when all five references are set; the Bezier handlers dereference them without
        // further tests.
        bool IsComplete() const { return target && startAnchor && middle1Anchor && middle2Anchor && endAnchor; }
    };

    Ptr<Button> startButton;
    Ptr<Button> customButton;
    Ptr<Button> shakeButton_pos;
    Ptr<Button> shakeButton_rot;
    Ptr<Button> shakeButton_scale;
    Ptr<Button> punchButton_pos;
    Ptr<Button> punchButton_rot;
    Ptr<Button> punchButton_scale;
    Ptr<Button> bezierButton_position;
    Ptr<Button> bezierButton_localPosition;
    Ptr<GameObject> spaceship;
    // The custom button tints this sprite and scales the object it sits on.
    Ptr<SpriteRenderer> spaceRender;
    // Applies to the start button's move only; the scale tweens beside it use fixed curves.
    EaseMethod easeType = EaseMethod::linear;
    // Local coordinates, as they are handed to TweenLocalMove.
    Vector3 fromPos{0, 0, 0};
    Vector3 toPos{1, 1, 1};
    // Shared target of the three shake and three punch buttons.
    Ptr<Transform> spaceship3;
    ShakeParam shakePosPara;
    ShakeParam shakeRotPara;
    ShakeParam shakeScalePara;
    PunchParam punchPosParam;
    PunchParam punchRotParam;
    PunchParam punchScaleParam;
    BezierParam bezierPosParam;
    BezierParam bezierLocalPosParam;

    // The colour the custom button tweens the sprite to.
    static constexpr Color CustomColour{1, 0.9216f, 0.0157f, 1};

    void Start() override;

    void OnClickStart();
    void OnClickCustom();
    void OnClickShakePosition();
    void OnClickShakeRotation();
    void OnClickShakeScale();
    void OnClickPunchPosition();
    void OnClickPunchRotation();
    void OnClickPunchScale();
    void OnClickBezierPosition();
    void OnClickBezierLocalPosition();

private:
    void Bind(const Ptr<Button>& button, void (TweenTest::*handler)());
};

}  // namespace kesh
