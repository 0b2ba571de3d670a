#pragma once
// WritingGameButton: a click target of the typewriter game (the start button, a bubble's pieces,
// the candidate words in the text). A left click of the mouse or a tap of the first finger runs
// `onClick` while the game is controllable; other buttons and fingers are ignored.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace kesh::tw {

class WritingGameButton : public MonoBehaviour, public IPointerClickHandler {
    KESH_OBJECT(WritingGameButton, MonoBehaviour)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override { onClick.RemoveAllListeners(); }
};

}  // namespace kesh::tw
