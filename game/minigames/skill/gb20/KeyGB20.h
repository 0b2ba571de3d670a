#pragma once
// KeyGB20: one key of the tune. A left press (or the first finger) pushes the key down ("loop2")
// and hands its number to the game; the key's note pops ("act2", then "emptyLoop") with the key's
// sound unless its note is still popping, in which case the press counts but stays silent. The
// release lifts the key ("loop1"). Keys play in story mode too: the tune can be played again.

#include <memory>
#include <string>

#include "engine/input/EventHandlers.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/gb20/GameGB20.h"

namespace kesh::gb20 {

class KeyGB20 : public BaseObject, public IPointerDownHandler, public IPointerUpHandler {
    KESH_OBJECT(KeyGB20, BaseObject)
public:
    Ptr<GameGB20> game;
    int id = 1;
    // The key's skeleton and its note's.
    Ptr<SkeletonGraphic> target1;
    Ptr<SkeletonGraphic> target2;
    std::string loop1 = "loop1";
    std::string loop2 = "loop2";
    std::string act2 = "act2";
    std::string emptyLoop = "emptyLoop";
    std::string au_key;

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // The press and release of the key, ungated.
    void Press();
    void Release();
    bool NoteShowing() const { return isNoteShowing_; }
    std::string KeyAnimation() const { return seKey_ ? seKey_->AnimationName() : std::string(); }

private:
    static bool Gb20Pointer(const PointerEventData& data);

    std::unique_ptr<SpineEntity> seKey_;
    std::unique_ptr<SpineEntity> seNote_;
    bool isNoteShowing_ = false;
};

}  // namespace kesh::gb20
