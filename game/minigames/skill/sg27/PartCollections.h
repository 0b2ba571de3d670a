#pragma once
// The rooms' part collections: SG27_4 takes three parts and ToolBoxSB4 nine (the ninth first
// uncovered), each part by its own click: the part's skeleton plays its pick-up, then rests in its
// taken pose, and the status form on the object is added once every part is taken. The tool box
// shows its parts taken when its status already holds 2. SG27_5 fades a text in and out. Every
// animation callback and tween is bound to its object.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/sg27/Sg27Rules.h"

namespace kesh::sg27 {

class SG27_4 : public MonoBehaviour {
    KESH_OBJECT(SG27_4, MonoBehaviour)
public:
    Ptr<GameObject> btn03;
    Ptr<GameObject> target1, target2, target3;
    std::string act_1 = "act_1", loop2_1 = "loop2_1", act_2 = "act_2", loop2_2 = "loop2_2", act_3 = "act_3",
                loop2_3 = "loop2_3";

    void Start() override;
    void ClickP1() { Pick(0); }
    void ClickP2() { Pick(1); }
    void ClickP3() { Pick(2); }
    const PartCollection& Parts() const { return parts_; }

private:
    void Pick(int part);
    void PickedUp(int part);
    PartCollection parts_{3};
    std::array<std::unique_ptr<SpineEntity>, 3> se_;
};

class ToolBoxSB4 : public MonoBehaviour {
    KESH_OBJECT(ToolBoxSB4, MonoBehaviour)
public:
    static constexpr const char* doneStatus = "3-1929B-3";
    static constexpr int doneValue = 2;

    Ptr<GameObject> part1, part2, part3, part4, part5, part6, part7, part8, part9;
    // The pick-up and taken animations of parts 1 to 8, in order.
    std::vector<std::string> acts{"act_1", "act_2", "act_3", "act_4", "act_5", "act_6", "act_7", "act_8"};
    std::vector<std::string> loops{"loop2_1", "loop2_2", "loop2_3", "loop2_4", "loop2_5", "loop2_6", "loop2_7", "loop2_8"};
    std::string act_9 = "act_9", act2_9 = "act2_9", loop1b_9 = "loop1b_9", loop2_9 = "loop2_9";
    std::string au_pickup;

    void Start() override;
    void ClickP1() { Pick(0); }
    void ClickP2() { Pick(1); }
    void ClickP3() { Pick(2); }
    void ClickP4() { Pick(3); }
    void ClickP5() { Pick(4); }
    void ClickP6() { Pick(5); }
    void ClickP7() { Pick(6); }
    void ClickP8() { Pick(7); }
    void ClickP9() { Pick(8); }
    const PartCollection& Parts() const { return parts_; }

private:
    GameObject* Part(int part) const;
    std::string Act(int part) const;
    std::string Rest(int part) const;
    void Pick(int part);
    void PickedUp(int part);
    PartCollection parts_{9, 8};
    std::array<std::unique_ptr<SpineEntity>, 9> se_;
};

class SG27_5 : public MonoBehaviour {
    KESH_OBJECT(SG27_5, MonoBehaviour)
public:
    static constexpr float fadeSeconds = 0.2f;
    Ptr<CanvasGroup> textGP;
    void Open();
    void Close();
};

}  // namespace kesh::sg27
