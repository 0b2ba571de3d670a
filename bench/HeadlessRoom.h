#pragma once
// The start of every room benchmark: a headless engine on no content, with a main camera.

#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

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

}  // namespace kesh::bench
