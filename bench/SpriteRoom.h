#pragma once
// The sprite room two render benchmarks draw: a main camera, four solid square textures of 32,
// 64 and 128 pixels with their sprites, and props scattered over the view in seven sorting
// orders with random tints.

#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace kesh::bench {

struct SpriteRoom {
    GameObject* camera = nullptr;
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;

    // `tint` gives the textures' and props' colour channels.
    SpriteRoom(int props, std::mt19937& rng, std::uniform_real_distribution<float>& tint) {
        camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        for (int i = 0; i < 4; ++i) {
            int size = 32 << (i % 3);
            auto tex = std::make_unique<Texture2D>(size, size);
            tex->SetPixels(std::vector<Color>(static_cast<size_t>(size) * size, Color(tint(rng), tint(rng), tint(rng), 1)));
            tex->Apply();
            sprites.push_back(Sprite::Create(tex.get(), {0, 0, static_cast<float>(size), static_cast<float>(size)}));
            textures.push_back(std::move(tex));
        }
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5);
        for (int i = 0; i < props; ++i) {
            GameObject* go = GameObject::Create("prop");
            go->transform()->SetPosition({x(rng), y(rng), 0});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = Ptr<Sprite>(sprites[static_cast<size_t>(i) % sprites.size()].get());
            r->sortingOrder = i % 7;
            r->color = Color(tint(rng), tint(rng), tint(rng), 1);
        }
    }
};

}  // namespace kesh::bench
