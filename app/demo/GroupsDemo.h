#pragma once
// GroupsDemo: the sample content's group demo. It starts the text service when nothing has, then
// switches the shown language between English and Chinese every `switchSeconds`, so the scene's
// localised labels change text.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class GroupsDemo : public MonoBehaviour {
    KESH_OBJECT(GroupsDemo, MonoBehaviour)
public:
    float switchSeconds = 0.5f;

    // Before the labels of the scene are enabled, so they follow the language.
    void Awake() override;
    void Update() override;

private:
    float untilSwitch = 0;
};

}  // namespace kesh::demo
