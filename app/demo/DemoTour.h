#pragma once
// DemoTour: the sample content's hub. It goes through the demo levels one after another through
// the root object (fade to dark, GotoLevel, fade in when the level has loaded), shows each for
// `secondsEach` in all, captures it as "<scene>.png" when the run has a screenshot folder, and
// starts over when it reaches the end if `loop` is set. A level that another level moves to
// (a level-change trigger) is faded in the same way.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace kesh::demo {

class DemoTour : public MonoBehaviour {
    KESH_OBJECT(DemoTour, MonoBehaviour)
public:
    std::vector<std::string> scenes;
    float secondsEach = 2;
    bool loop = true;

    void Start() override;
    void OnDestroy() override;

private:
    Routine Tour();
    void OnLevelLoaded(std::string level);
};

}  // namespace kesh::demo
