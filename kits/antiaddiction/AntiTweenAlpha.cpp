/*
 * Fades by reading and writing one alpha, taken from whichever component Cache finds on the
 * object. Begin captures the current alpha as the start, and OnUpdate then writes the mix for each
 * factor.
 */
#include "kits/antiaddiction/AntiTweenAlpha.h"

namespace kesh {

void AntiTweenAlpha::Cache() {
    // Set even when nothing is found, so the lookups run once; a component added later goes
    // unnoticed.
    mCached = true;
    GameObject* go = gameObject();
    mCanvasGroup = go->GetComponent<CanvasGroup>();
    mImage = go->GetComponent<Image>();
    if (!mImage) mSr = go->GetComponent<SpriteRenderer>();
    if (!mImage && !mSr)
        if (auto* renderer = go->GetComponent<Renderer>()) mMat = renderer->material();
    mRawImage = go->GetComponent<RawImage>();
}

float AntiTweenAlpha::value() {
    if (!mCached) Cache();
    if (mCanvasGroup) return mCanvasGroup->alpha;
    if (mImage) return mImage->color.a;
    if (mSr) return mSr->color.a;
    if (mRawImage) return mRawImage->color.a;
    if (mMat) return mMat->color().a;
    return 1;
}

void AntiTweenAlpha::SetValue(float alpha) {
    if (!mCached) Cache();
    if (mCanvasGroup) {
        mCanvasGroup->alpha = alpha;
    } else if (mImage) {
        mImage->color.a = alpha;
    } else if (mRawImage) {
        mRawImage->color.a = alpha;
    } else if (mSr) {
        mSr->color.a = alpha;
    } else if (mMat) {
        // The colour is fetched, changed and set whole, which keeps the material's red, green and
        // blue.
        Color c = mMat->color();
        c.a = alpha;
        mMat->SetColorMain(c);
    }
}

void AntiTweenAlpha::OnUpdate(float factor, bool) { SetValue(from + Mathf::Clamp01(factor) * (to - from)); }

AntiTweenAlpha* AntiTweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    AntiTweenAlpha* tween = AntiTweener::Begin<AntiTweenAlpha>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = alpha;
    if (duration <= 0) {
        // A zero-length fade is applied here by sampling its end, then switched off so that no
        // further frames advance it.
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

}  // namespace kesh

KESH_TYPE(kesh::AntiTweenAlpha) { KESH_FIELDS(kesh::AntiTweenAlpha, from, to); }
