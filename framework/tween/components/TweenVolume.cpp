/*
 * Fades an audio source and switches it on or off by loudness. The source is looked up through
 * audioSource, which keeps it in mSource for the direct uses in OnUpdate and Begin.
 */
#include "framework/tween/components/TweenVolume.h"

namespace kesh {

AudioSource* TweenVolume::audioSource() {
    if (mSource) return mSource.get();
    mSource = Ptr<AudioSource>(gameObject()->GetComponent<AudioSource>());
    if (!mSource) {
        Debug::LogError("TweenVolume needs an AudioSource to work with");
        SetEnabled(false);
    }
    return mSource.get();
}

float TweenVolume::value() {
    AudioSource* source = audioSource();
    return source ? source->volume : 0.0f;
}

void TweenVolume::SetValue(float v) {
    if (AudioSource* source = audioSource()) source->volume = v;
}

void TweenVolume::OnUpdate(float factor, bool isFinished) {
    ValueTween::OnUpdate(factor, isFinished);
    // Runs after the base update so that it tests the new volume; 0.01 itself counts as silent.
    if (mSource) mSource->SetEnabled(mSource->volume > 0.01f);
}

TweenVolume* TweenVolume::Begin(GameObject* go, float duration, float targetVolume) {
    TweenVolume* comp = KeshTweener::Begin<TweenVolume>(go, duration);
    if (!comp) return nullptr;
    // value() also fills mSource, which the test below depends on.
    comp->from = comp->value();
    comp->to = targetVolume;
    if (targetVolume > 0 && comp->mSource) {
        comp->mSource->SetEnabled(true);
        comp->mSource->Play();
    }
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenVolume) { kesh::DescribeValueTween(t); }
