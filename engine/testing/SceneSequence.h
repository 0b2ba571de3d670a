#pragma once
// SceneSequence: loads a list of scenes additively when it starts (the sample content's hub).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class SceneSequence : public MonoBehaviour {
    KESH_OBJECT(SceneSequence, MonoBehaviour)
public:
    std::vector<std::string> additiveScenes;

    void Start() override;
};

}  // namespace kesh
