#pragma once
// ButterflyEndingCtrl: the butterfly ending bound in the room. Show makes "Prefabs/ButterflyEnding"
// under this object (its template starts at a scale that hides it), plays its first child's
// skeleton animation once from 0.2 s in, shows it at full size with the sound 0.2 s after Show and
// removes it 5.4 s after Show. One ending at a time; it goes with this object.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace kesh::butterfly {

class ButterflyEndingCtrl : public MonoBehaviour {
    KESH_OBJECT(ButterflyEndingCtrl, MonoBehaviour)
public:
    static constexpr const char* templatePath = "Prefabs/ButterflyEnding";
    // Shown this long after Show, removed this long after that; the animation starts this far in.
    static constexpr float showAfter = 0.2f, removeAfter = 5.2f, actStart = 0.2f;

    std::string audioId;
    std::string act = "act";

    void Show();
    // The ending's copy while it plays.
    GameObject* Ending() const { return ending_.get(); }

private:
    Routine Play();
    Ptr<GameObject> ending_;
};

}  // namespace kesh::butterfly
