#pragma once
// Pencil: one pencil of the row. A left press (or the first finger) hands its place in the order
// to the game found among its parents; a pencil outside the game's list keeps -1 and is always a
// wrong press.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg1 {

class PencilGame;

class Pencil : public BaseObject, public IPointerDownHandler {
    KESH_OBJECT(Pencil, BaseObject)
public:
    int index = -1;

    void OnAwake() override;
    void OnPointerDown(PointerEventData& data) override;
    void Press();
    void SetIndex(int value) { index = value; }

private:
    Ptr<PencilGame> pencilGame_;
};

}  // namespace kesh::gg1
