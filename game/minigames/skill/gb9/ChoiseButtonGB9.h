#pragma once
// ChoiseButtonGB9: an answer of the quiz, on the answer's text. A left click (or the first
// finger's tap) on the right answer starts the slingshot; a wrong one turns red, shakes and moves
// the quiz to the next question. The quiz's cover keeps clicks off while questions change.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb9 {

class SceneControlGB9;

class ChoiseButtonGB9 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ChoiseButtonGB9, BaseObject)
public:
    static constexpr float redSeconds = 0.1f, shakeSeconds = 0.3f;

    bool IsTrueAnswer = false;
    Ptr<SceneControlGB9> sceneCtr;

    void OnPointerClick(PointerEventData& data) override;
    void OnClick();
    void ErrorEffect();
    void RightEffect();
    void OnDestroyed() override;
};

}  // namespace kesh::gb9
