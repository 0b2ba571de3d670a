#pragma once
// KeshScrollRect: a scroll view whose scrollbars always have handle size 0.

#include "engine/ui/ScrollRect.h"

namespace kesh {

class KeshScrollRect : public ScrollRect {
    KESH_OBJECT(KeshScrollRect, ScrollRect)
public:
    void LateUpdate() override;
    void FixScrollBar();
};

}  // namespace kesh
