#pragma once
// TweenPlayer: a tween of the object's transform authored in content (move, rotate, scale,
// punch, shake), played when the object starts or by method name ("Play", "Kill").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/Shortcuts.h"

namespace kesh::tweenlib {

class TweenPlayer : public MonoBehaviour {
    KESH_OBJECT(TweenPlayer, MonoBehaviour)
public:
    enum class Kind { LocalMove, Move, LocalRotate, Scale, PunchPosition, PunchScale, ShakePosition, AnchorPos };

    Kind kind = Kind::LocalMove;
    // The end value; the punch or the shake strength for those kinds.
    Vector3 endValue{};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool playOnStart = true;
    std::string id;

    void Start() override;
    // Starts the tween again from the current state (a running one is killed first).
    void Play();
    void Kill();
    bool IsPlaying() const;

private:
    Tween* Make();
    TweenHandle handle;
};

}  // namespace kesh::tweenlib

KESH_ENUM_NAMES(kesh::tweenlib::TweenPlayer::Kind, "LocalMove", "Move", "LocalRotate", "Scale", "PunchPosition",
                "PunchScale", "ShakePosition", "AnchorPos")
