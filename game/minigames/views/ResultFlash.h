#pragma once
// ResultFlash: a short colour pulse of an image that tells the player a move was right or wrong.
// The pulse is a tween of the image, so it ends with it; `onFinished` runs when a pulse ends.

#include "engine/core/CallbackList.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::mgview {

class ResultFlash : public BaseObject {
    KESH_OBJECT(ResultFlash, BaseObject)
public:
    // The image that pulses; the Image of this object when none.
    Ptr<Image> image;
    Color okColor{0.45f, 1.f, 0.45f, 1.f};
    Color failColor{1.f, 0.4f, 0.4f, 1.f};
    // Seconds of one pulse (there and back).
    float duration = 0.4f;
    CallbackList<> onFinished;

    // Pulses towards the ok or the fail colour and back; a pulse still running is cut short first.
    void Flash(bool ok);
    bool IsFlashing() const { return flashing_; }

    void OnAwake() override;
    void OnDisabled() override;

private:
    Image* Target() const;
    void Stop();

    Color restColor_;
    bool flashing_ = false;
};

}  // namespace kesh::mgview
