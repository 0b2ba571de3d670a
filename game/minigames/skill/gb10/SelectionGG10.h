#pragma once
// SelectionGG10: one item button of the batter stage. A click chooses the item; once the item's
// number is in the batter's list the button greys out and takes no clicks until the bowl is reset.

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb10 {

class GameGG10;

class SelectionGG10 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(SelectionGG10, BaseObject)
public:
    int index = 0;
    Ptr<GameGG10> game;
    // The button's picture; the Image of this object when none.
    Ptr<Image> image;

    bool Closed() const { return closed_; }
    // Greyed out and deaf, or back in full colour.
    void SetClosed(bool closed);
    void OnPointerClick(PointerEventData& data) override;

private:
    bool closed_ = false;
};

}  // namespace kesh::gb10
