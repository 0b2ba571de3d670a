/*
 * Reads and writes one alpha on whichever component of the target object carries it. The first
 * read or write calls Cache, which looks the candidates up once and keeps handles to them; value
 * and SetValue then go through those handles and use the first that is set. An object returned by
 * iTween comes before all of them and is asked for anew on each call.
 */
#include "framework/tween/components/TweenAlpha.h"

#include "engine/skeleton/Skeleton.h"

namespace kesh {

namespace {

template <class T>
Ptr<T> Find(GameObject* go) {
    return Ptr<T>(go->GetComponent<T>());
}

// Searches by interface, not by component type, and returns the first component whose kind
// matches, or an empty handle.
Ptr<Component> FindGroup(GameObject* go, IAlphaGroup::Kind kind) {
    for (const auto& component : go->Components()) {
        auto* group = dynamic_cast<IAlphaGroup*>(component.get());
        if (group && group->AlphaGroupKind() == kind) return Ptr<Component>(component.get());
    }
    return Ptr<Component>();
}

}  // namespace

// Each step looks only when the step before it found nothing, so a hit skips just the next one
// and two targets may be cached at once.
void TweenAlpha::Cache() {
    // Set even if nothing is found, so components added to the object later are not picked up.
    mCached = true;
    // The object of Target(), which need not be the one this tween sits on.
    GameObject* go = Target()->gameObject();
    mKeshRendererGroup = FindGroup(go, IAlphaGroup::Kind::RendererGroup);
    if (!mKeshRendererGroup) mKeshCanvasGroup = FindGroup(go, IAlphaGroup::Kind::CanvasGroupWrapper);
    if (!mKeshCanvasGroup) mCanvasGroup = Find<CanvasGroup>(go);
    if (!mCanvasGroup) mGraphic = Find<SkeletonGraphic>(go);
    if (!mGraphic) mAnimation = Find<WorldSkeleton>(go);
    if (!mAnimation) mImage = Find<Image>(go);
    if (!mImage) mSr = Find<SpriteRenderer>(go);
    // The plain renderer's material is looked up only when no sprite renderer was cached.
    if (!mSr) {
        Renderer* renderer = go->GetComponent<Renderer>();
        if (renderer) mMat = Ptr<Material>(renderer->material());
    }
    if (!mRawImage) mRawImage = Find<RawImage>(go);
}

void TweenAlpha::SetValue(float v) {
    if (!mCached) Cache();
    if (ITweenAlpha* own = iTween()) {
        own->SetAlpha(v);
    } else if (IAlphaGroup* group = Group(mKeshRendererGroup)) {
        group->SetAlpha(v);
    } else if (IAlphaGroup* wrapper = Group(mKeshCanvasGroup)) {
        wrapper->SetAlpha(v);
    } else if (mGraphic) {
        mGraphic->color.a = v;
    } else if (mAnimation) {
        // The component may have no skeleton; the write is then dropped, and value() reports 1.
        if (skeleton::Skeleton* s = mAnimation->skeleton()) s->color.a = v;
    } else if (mCanvasGroup) {
        mCanvasGroup->alpha = v;
    } else if (mImage) {
        mImage->color.a = v;
    } else if (mRawImage) {
        mRawImage->color.a = v;
    } else if (mSr) {
        mSr->color.a = v;
    } else if (mMat) {
        // The colour is read back first so that only its alpha changes.
        Color c = mMat->color();
        c.a = v;
        mMat->SetColorMain(c);
    }
}

float TweenAlpha::value() {
    if (!mCached) Cache();
    if (ITweenAlpha* own = iTween()) return own->Alpha();
    if (IAlphaGroup* group = Group(mKeshRendererGroup)) return group->GroupAlpha();
    if (IAlphaGroup* wrapper = Group(mKeshCanvasGroup)) return wrapper->GroupAlpha();
    if (mCanvasGroup) return mCanvasGroup->alpha;
    if (mGraphic) return mGraphic->color.a;
    if (mAnimation) {
        skeleton::Skeleton* s = mAnimation->skeleton();
        return s ? s->color.a : 1.0f;
    }
    if (mImage) return mImage->color.a;
    if (mSr) return mSr->color.a;
    if (mRawImage) return mRawImage->color.a;
    if (mMat) return mMat->color().a;
    // With nothing to read, the object counts as fully opaque, and SetValue does nothing.
    return 1;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenAlpha) { kesh::DescribeValueTween(t); }
