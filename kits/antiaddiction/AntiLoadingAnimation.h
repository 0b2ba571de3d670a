#pragma once
// AntiLoadingAnimation: plays a list of pictures frame by frame on the object's image, forward
// or backward, once or looping.

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "kits/antiaddiction/AntiBaseObject.h"

namespace kesh {

class AntiLoadingAnimation : public AntiBaseObject {
    KESH_OBJECT(AntiLoadingAnimation, AntiBaseObject)
public:
    Ptr<Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 5;
    std::vector<Ptr<Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play() {
        Foward = true;
        IsPlaying = true;
    }
    void PlayReverse() {
        Foward = false;
        IsPlaying = true;
    }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    // Frame 0 shown, stopped.
    void Stop();
    // Frame 0 shown, playing forward.
    void Rewind();
    // Shows a frame at the picture's native size.
    void SetSprite(int index);

    void OnAwake() override;
    void OnStart() override;
    void Update() override;
};

}  // namespace kesh
