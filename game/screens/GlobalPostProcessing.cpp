/*
 * Flashes the screen by tweening the volume's bloom between 0 and whiteBloom; the two public
 * methods differ only in direction.
 */
#include "game/screens/GlobalPostProcessing.h"

#include "framework/tween/shortcuts/ShortcutExtensions.h"

namespace kesh {

void GlobalPostProcessing::Awake() {
    ComponentSingleton::Awake();
    _volume = Ptr<Volume>(gameObject()->GetComponent<Volume>());
}

void GlobalPostProcessing::StartNormalToWhiteFlash(std::string) { Flash(0, whiteBloom); }

void GlobalPostProcessing::StartWhiteToNormalFlash(std::string) { Flash(whiteBloom, 0); }

void GlobalPostProcessing::Flash(float from, float to) {
    if (!_volume) return;
    // The tween captures this pointer rather than the component, and checks it at each step in
    // case the volume goes away during the flash.
    Ptr<Volume> volume = _volume;
    KeshGame::Tween::ShortcutExtensions::TweenTo(from, gameObject(), flashSeconds, to, [volume](float value) {
        if (volume) volume->bloomIntensity = value;
    });
}

}  // namespace kesh

KESH_TYPE(kesh::GlobalPostProcessing) {
    t.Method("StartNormalToWhiteFlash", &kesh::GlobalPostProcessing::StartNormalToWhiteFlash);
    t.Method("StartWhiteToNormalFlash", &kesh::GlobalPostProcessing::StartWhiteToNormalFlash);
}
