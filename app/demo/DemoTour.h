#pragma once
// DemoTour: the sample content's hub. It shows the demo scenes one after another (each loaded
// additively, shown for a while, captured as "<scene>.png" when the run has a screenshot folder,
// then unloaded), and starts over when it reaches the end if `loop` is set.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace kesh::demo {

class DemoTour : public MonoBehaviour {
    KESH_OBJECT(DemoTour, MonoBehaviour)
public:
    std::vector<std::string> scenes;
    float secondsEach = 2;
    bool loop = true;

    void Start() override;

private:
    Routine Tour();
};

}  // namespace kesh::demo
