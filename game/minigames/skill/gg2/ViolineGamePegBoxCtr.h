#pragma once
// ViolineGamePegBoxCtr: the pegbox and the four strings (A, D, E, G, one per phase). A phase's
// string lights up when the phase begins, goes dark on a miss, and flashes when the phase is
// passed, lighting the next one; the head pulses all along.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kesh::gg2 {

class ViolineGamePegBoxCtr : public MonoBehaviour {
    KESH_OBJECT(ViolineGamePegBoxCtr, MonoBehaviour)
public:
    static constexpr float stringSeconds = 0.3f;
    static constexpr float headInSeconds = 0.5f;
    static constexpr float headOutSeconds = 0.3f;
    static constexpr float pulseScale = 1.16f;
    static constexpr float pulseSeconds = 0.3f;

    // The strings A, D, E, G and the two lines under them.
    std::vector<Ptr<Graphic>> strings;
    std::vector<Ptr<Graphic>> lines;
    Ptr<CanvasGroup> headG;
    Ptr<Transform> head_topT;
    Ptr<Transform> head_downT;
    Color upColor{1, 0.85f, 0.4f, 1};
    Color downColor{0.45f, 0.42f, 0.4f, 1};
    Color passColor{1, 1, 1, 1};

    void Start() override;
    void Up(int phase);
    void Down(int phase);
    void Pass(int phase);

    // The string the lines show ("A", "D", "E" or "G"; empty before the first phase).
    const std::string& LineSkin() const { return lineSkin_; }
    // What the string of a phase last did: "up", "down" or "pass".
    std::string StringState(int phase) const;

private:
    Graphic* StringOf(int phase) const;

    std::string lineSkin_;
    std::vector<std::string> states_ = std::vector<std::string>(4);
};

}  // namespace kesh::gg2
