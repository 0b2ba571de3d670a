/*
 * Turns a filtered pointer press into animation, sound and a number for the game. OnStart wraps
 * the skeletons that are set, and later uses allow for a missing one. The isNoteShowing_ flag is
 * raised by Press and lowered by the note animation's completion callback.
 */
#include "game/minigames/skill/gb20/KeyGB20.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb20 {

void KeyGB20::OnStart() {
    if (target1) seKey_ = std::make_unique<SpineEntity>(target1.get());
    if (target2) seNote_ = std::make_unique<SpineEntity>(target2.get());
}

bool KeyGB20::Gb20Pointer(const PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    return (data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left;
}

void KeyGB20::OnPointerDown(PointerEventData& data) {
    if (Gb20Pointer(data)) Press();
}

void KeyGB20::OnPointerUp(PointerEventData& data) {
    if (Gb20Pointer(data)) Release();
}

void KeyGB20::Press() {
    if (seKey_) seKey_->PlayAnimation(loop2, false);
    if (!isNoteShowing_) {
        isNoteShowing_ = true;
        if (seNote_) {
            seNote_->ClearTrack(0);
            seNote_->PlayAnimation(act2, false, SpineCompleteCallback(this, "note", [this] {
                seNote_->PlayAnimation(emptyLoop, false);
                isNoteShowing_ = false;
            }));
        } else {
            // Without a note skeleton no completion would ever lower the flag, so it drops at once
            // and the next press sounds again.
            isNoteShowing_ = false;
        }
        if (!au_key.empty()) AudioSystem::PlayAudioWith(au_key);
    }
    // Kept outside the note check so that quick repeats count, such as the two 5s that end the
    // tune.
    if (game) game->AddValue(id);
}

void KeyGB20::Release() {
    if (seKey_) seKey_->PlayAnimation(loop1, false);
}

void KeyGB20::OnDestroyed() {
    seKey_.reset();
    seNote_.reset();
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb20

KESH_TYPE(kesh::gb20::KeyGB20) {
    using T = kesh::gb20::KeyGB20;
    KESH_FIELDS(T, game, id, target1, target2, loop1, loop2, act2, emptyLoop, au_key);
    t.Method("Press", &T::Press);
    t.Method("Release", &T::Release);
}
