#pragma once
// Helpers that the files of this folder share.

#include "engine/skeleton/WorldSkeleton.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"

namespace kesh::object_fades {

inline void SetSkeletonAlpha(WorldSkeleton& skeleton, float alpha) {
    if (skeleton::Skeleton* s = SpineShortcutExtensions::SkeletonOf(&skeleton)) s->color.a = alpha;
}

}  // namespace kesh::object_fades
