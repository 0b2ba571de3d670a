#pragma once
// BgControlGB9: the scrolling landscape of the forest walk. The walk is cut into stages; a stage
// moves the far, bush and grass layers by its share of each layer's distance, over its share of
// TotalTime. The cloud and the plant are skeletons shown by state.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb9 {

// Indices of the cloud's and the plant's animation names ("Donw" as the content names it).
enum class CloudAnim { Donw = 0, Up = 1, Loop = 2, Hide = 3 };
using PlantAnim = CloudAnim;

class BgControlGB9 : public BaseObject {
    KESH_OBJECT(BgControlGB9, BaseObject)
public:
    static constexpr float cloudDelay = 0.2f;

    Ptr<Transform> cloud;
    Ptr<Transform> bush;
    Ptr<Transform> grass;
    Ptr<Transform> plant;
    Ptr<Transform> bg;
    std::vector<std::string> cloudAnims;
    std::vector<std::string> plantAnims;
    std::vector<std::string> bushAnims;
    std::vector<std::string> grassAnims;
    // Two transforms each: a layer's distance is the local x of the first less that of the second.
    std::vector<Ptr<Transform>> bgPos;
    std::vector<Ptr<Transform>> grassPos;
    std::vector<Ptr<Transform>> bushPos;
    std::vector<Ptr<Transform>> treePos;
    // The walk's progress after each stage, and each stage's share of it.
    std::vector<float> rateOfProGress;
    std::vector<float> rateOfProGressSpace;
    int step = 0;
    float TotalTime = 10;

    void Init();
    void ChangeCloudState(CloudAnim state);
    void ChangePlantState(PlantAnim state);
    void StartShow();
    void StartHide();
    void ShowCloud() { ChangeCloudState(CloudAnim::Donw); }
    void ShowPlant() { ChangePlantState(PlantAnim::Donw); }
    // The current stage's seconds.
    float GetCurMoveTime() const;
    void BgWalkForward();
    void BgWalkForwardByRate(float rate);

    void OnDestroyed() override;

private:
    void MoveLayer(Transform* layer, const std::vector<Ptr<Transform>>& pos, float rate);

    std::unique_ptr<SpineEntity> cloud_, grass_, bush_, plant_;
};

}  // namespace kesh::gb9
