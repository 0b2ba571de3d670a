#pragma once
// GlobalPostProcessing: a white flash made by raising and lowering the bloom of the post-processing
// volume on its object. Without a volume a flash does nothing. The level argument is not used.

#include <string>

#include "engine/render/Light2D.h"
#include "framework/core/app/ComponentSingleton.h"

namespace kesh {

class GlobalPostProcessing : public ComponentSingleton<GlobalPostProcessing> {
    KESH_OBJECT(GlobalPostProcessing, MonoBehaviour)
public:
    static constexpr float flashSeconds = 0.5f;
    static constexpr float whiteBloom = 20;

    Ptr<Volume> _volume;

    void Awake() override;
    void StartNormalToWhiteFlash(std::string level);
    void StartWhiteToNormalFlash(std::string level);

private:
    void Flash(float from, float to);
};

}  // namespace kesh
