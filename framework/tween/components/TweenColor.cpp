/*
 * Reads and writes one colour on whichever target the object carries. The first read or write runs
 * the lookup, which stops at its first hit, so it sets at most one of the four pointers. Both
 * accessors test the pointers in the lookup's order.
 */
#include "framework/tween/components/TweenColor.h"

namespace kesh {

void TweenColor::Cache() {
    // Set before the search, so an object with no target is not searched again on each update.
    mCached = true;
    GameObject* go = gameObject();
    mSr = Ptr<SpriteRenderer>(go->GetComponent<SpriteRenderer>());
    if (mSr) return;
    mImage = Ptr<Image>(go->GetComponent<Image>());
    if (mImage) return;
    if (Renderer* renderer = go->GetComponent<Renderer>()) {
        mMat = Ptr<Material>(renderer->material());
        if (mMat) return;
    }
    mLight = Ptr<Light2D>(go->GetComponent<Light2D>());
}

Color TweenColor::value() {
    if (!mCached) Cache();
    if (mSr) return mSr->color;
    if (mImage) return mImage->color;
    if (mMat) return mMat->color();
    if (mLight) return mLight->color;
    return Color::black();
}

void TweenColor::SetValue(Color v) {
    if (!mCached) Cache();
    if (mSr) {
        mSr->color = v;
    } else if (mImage) {
        mImage->color = v;
    } else if (mMat) {
        mMat->SetColorMain(v);
    } else if (mLight) {
        mLight->color = v;
        // Alpha plays no part: (0, 0, 0, 1) sums to 0 and turns the light off.
        mLight->SetEnabled(v.r + v.g + v.b > 0.01f);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::TweenColor) { kesh::DescribeValueTween(t); }
