#pragma once
// The postcard on the girl's 1908 wall: Open turns its closed side away about y and the open side
// in, Close the mirror; each writes the card's status ("1-1908G-4": 2 open, 4 closed) halfway, and
// a room opened later shows the side the status says. The turns are bound to the card.

#include <functional>

#include "engine/core/Component.h"
#include "framework/media/audio/SceneAudioControl.h"
#include "game/minigames/skill/scn/ScnRules.h"
#include "game/world/status/StatusParam.h"

namespace kesh::scn {

class PostCardSG : public MonoBehaviour {
    KESH_OBJECT(PostCardSG, MonoBehaviour)
public:
    static constexpr const char* statusId = "1-1908G-4";
    static constexpr float turnSeconds = 0.3f;

    Ptr<Transform> bgOpen, bgClose;
    Ptr<GameObject> openArea, closeArea;
    Ptr<LoopAudioControl> audioCtrl;
    StatusParam _param;
    // Set while the card turns: Open and Close wait for it.
    bool Lock = false;

    void Start() override;
    void Open();
    void Close();

private:
    // Turns `t` about y from `from` to `to` degrees; then `done` (bound to the card).
    void Turn(const Ptr<Transform>& t, float from, float to, std::function<void()> done);
    void Flip(bool opening);
};

}  // namespace kesh::scn
