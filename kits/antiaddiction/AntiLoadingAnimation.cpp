/*
 * Steps through a list of sprites on an image at a set rate. Play, PlayReverse, Pause and Resume
 * only set flags; Update reads them, counts time and shows the next frame through SetSprite. At
 * either end it wraps when looping, or else holds the end frame and clears IsPlaying.
 */
#include "kits/antiaddiction/AntiLoadingAnimation.h"

#include "engine/time/Time.h"

namespace kesh {

void AntiLoadingAnimation::OnAwake() {
    // An image assigned beforehand wins; the object's own is only the fallback.
    if (!ImageSource) ImageSource = GetComponent<Image>();
}

void AntiLoadingAnimation::OnStart() {
    if (AutoPlay)
        Play();
    else
        IsPlaying = false;
}

void AntiLoadingAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    IsPlaying = false;
}

// Ends in Play, so it runs forward even after PlayReverse.
void AntiLoadingAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    Play();
}

void AntiLoadingAnimation::SetSprite(int index) {
    // Out-of-range indexes are ignored, which lets Stop and Rewind ask for frame 0 on an empty
    // list.
    if (!ImageSource || index < 0 || index >= FrameCount()) return;
    ImageSource->sprite = SpriteFrames[static_cast<size_t>(index)];
    ImageSource->SetNativeSize();
}

void AntiLoadingAnimation::Update() {
    // The FPS test also guards the division below.
    if (!IsPlaying || SpriteFrames.empty() || FPS <= 0) return;
    mDelta += Time::deltaTime();
    if (mDelta <= 1 / FPS) return;
    // Leftover time is dropped, so a long game frame advances one picture at most; at 5 FPS a step
    // needs more than 0.2 s.
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    int last = FrameCount() - 1;
    // With 4 sprites, stepping on from 3 gives 4, which becomes 0 when looping or stays at 3 and
    // stops; backward from 0 mirrors this.
    if (mCurFrame > last) {
        mCurFrame = Loop ? 0 : last;
        if (!Loop) IsPlaying = false;
    } else if (mCurFrame < 0) {
        mCurFrame = Loop ? last : 0;
        if (!Loop) IsPlaying = false;
    }
    SetSprite(mCurFrame);
}

}  // namespace kesh

KESH_TYPE(kesh::AntiLoadingAnimation) {
    KESH_FIELDS(kesh::AntiLoadingAnimation, ImageSource, FPS, SpriteFrames, Foward, AutoPlay, Loop);
    t.Method("Play", &kesh::AntiLoadingAnimation::Play);
    t.Method("PlayReverse", &kesh::AntiLoadingAnimation::PlayReverse);
    t.Method("Pause", &kesh::AntiLoadingAnimation::Pause);
    t.Method("Resume", &kesh::AntiLoadingAnimation::Resume);
    t.Method("Stop", &kesh::AntiLoadingAnimation::Stop);
    t.Method("Rewind", &kesh::AntiLoadingAnimation::Rewind);
}
