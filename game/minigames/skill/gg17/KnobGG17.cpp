/*
 * Turns a click into a new `counter`, which is stored before the listeners run, so they read the
 * new number.
 */
#include "game/minigames/skill/gg17/KnobGG17.h"

#include "framework/core/localisation/FontTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/gg17/Gg17Rules.h"

namespace kesh::gg17 {

void KnobGG17::Click() {
    if (!clickable) return;
    counter = Gg17Rules::Next(counter, numLitmit);
    Show(counter);
    // A listener may destroy this knob, so `self` is tested before another member is read.
    Ptr<KnobGG17> self(this);
    OnValueChange.Invoke();
    if (!self) return;
    if (!clickAudioId.empty()) AudioSystem::PlayAudioWith(clickAudioId);
}

void KnobGG17::Show(int number) {
    if (text) text->SetText(FontTool::GetSpriteNum(number));
}

}  // namespace kesh::gg17

KESH_TYPE(kesh::gg17::KnobGG17) {
    using T = kesh::gg17::KnobGG17;
    KESH_FIELDS(T, text, numLitmit, OnValueChange, counter, clickable, clickAudioId);
    t.Method("Click", &T::Click);
}
