#pragma once
// The scripts of the start-up scenes: the health notice moves on to the logo after its time; the
// logo plays its animation once and moves on to the menu.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class SpineEntity;

class Health_Quillane : public MonoBehaviour {
    KESH_OBJECT(Health_Quillane, MonoBehaviour)
public:
    // Seconds the notice stays.
    float duration = 5;

    void Start() override;
    void Next();
};

class Logo_Quillane : public MonoBehaviour {
    KESH_OBJECT(Logo_Quillane, MonoBehaviour)
public:
    static inline const char* logoAnimation = "OP";

    // The logo skeleton; its parent is shown while it plays.
    Ptr<Transform> anim;
    Ptr<GameObject> taptapLogo;

    Logo_Quillane();
    ~Logo_Quillane() override;
    void Start() override;
    void PlayLogo();
    void OnComplete();

private:
    std::unique_ptr<SpineEntity> _seLogo;
};

}  // namespace kesh
