#pragma once
// CurtainDemo: the sample content's scene-change demo. It opens the film curtain over 0.4 s,
// closes it again, then covers the screen with a fading load cover and uncovers it. Its label
// "CurtainDemoCanvas/Status" tells where the bars and the cover are after each step.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenEffectForm.h"

namespace kesh::demo {

class CurtainDemo : public MonoBehaviour {
    KESH_OBJECT(CurtainDemo, MonoBehaviour)
public:
    // Where the curtain is made.
    Ptr<Transform> effectLayer;
    Ptr<BlackenLoadEffect> cover;
    Ptr<Text> status;
    float startDelay = 0.5f;
    float moveSeconds = 0.4f;
    float holdSeconds = 1.0f;

    void Start() override;

private:
    Routine Run();
    void ShowStatus(const std::string& step);
};

}  // namespace kesh::demo
