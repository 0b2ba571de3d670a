#pragma once
// GameGG10Three: the cream button. A click spreads the cream (its group fades in over 0.8 s, then
// the stage's status form applies) while the button fades out over 0.3 s and goes.

#include "engine/input/EventHandlers.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb10 {

class GameGG10StatusCtrl;

class GameGG10Three : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(GameGG10Three, BaseObject)
public:
    static constexpr float creamSeconds = 0.8f, buttonSeconds = 0.3f;

    Ptr<GameGG10StatusCtrl> statusCtrl;
    Ptr<GameObject> _cover;
    Ptr<CanvasGroup> creamGroup;
    Ptr<CanvasGroup> creamBtnGroup;

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;

private:
    float elapsed_ = -1;
};

}  // namespace kesh::gb10
