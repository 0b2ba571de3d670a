#pragma once
// StateMachineDemo: the sample room's state machine. It logs in at start; a click on the bell sets
// a status, whose trigger runs a chain of four timed actions (a status write, a skeleton
// animation, a sound, a window). The label shows the chain's status once the autosave has written
// it to the working save file.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class StateMachineDemo : public MonoBehaviour {
    KESH_OBJECT(StateMachineDemo, MonoBehaviour)
public:
    // The status the chain writes, and the label that reports the working file.
    std::string watchedStatus;
    std::string statusLabel;
    // What the label says once logged in.
    std::string prompt = "Click the bell";

    void Start() override;
    void Update() override;
    // Bound in content: the chain's window step.
    void OpenWindow(std::string name);

private:
    void Show(const std::string& text);
    bool saved = false;
    float nextCheck = 0;
};

}  // namespace kesh::demo
