#pragma once
// The start of every room benchmark: a headless engine on no content, with a main camera; and
// the room the room and memory benchmarks lay out in it.

#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/tweenlib/Shortcuts.h"

namespace kesh::bench {

inline void StartHeadlessRoom(const char* dataDir) {
    EngineConfig config;
    config.headless = true;
    config.contentDir = "/nonexistent-kesh-bench-content";
    config.dataDir = dataDir;
    RegisterLinkedTypes();
    Engine::Init(config);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
}

// Four 32-pixel textures coloured by `tint()`, and `props` sprites of them under eight parents, as
// rooms are laid out, at random places in seven sorting orders; a prop `i` with `moves(i)` goes
// back and forth on a position tween.
struct GroupedRoom {
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> art;

    template <class Tint, class Moves>
    void Build(int props, std::mt19937& rng, Tint tint, Moves moves) {
        for (int i = 0; i < 4; ++i) {
            auto tex = std::make_unique<Texture2D>(32, 32);
            tex->SetPixels(std::vector<Color>(32 * 32, tint()));
            tex->Apply();
            art.push_back(Sprite::Create(tex.get(), {0, 0, 32, 32}));
            textures.push_back(std::move(tex));
        }
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5);
        std::vector<Transform*> groups;
        for (int g = 0; g < 8; ++g) groups.push_back(GameObject::Create("group")->transform());
        for (int i = 0; i < props; ++i) {
            GameObject* go = GameObject::Create("prop", groups[static_cast<size_t>(i) % groups.size()]);
            go->transform()->SetLocalPosition({x(rng), y(rng), 0});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = Ptr<Sprite>(art[static_cast<size_t>(i) % art.size()].get());
            r->sortingOrder = i % 7;
            if (moves(i)) tweenlib::DOMove(go->transform(), {x(rng), y(rng), 0}, 1.5f)->SetLoops(-1, tweenlib::LoopType::Yoyo);
        }
    }
};

}  // namespace kesh::bench
